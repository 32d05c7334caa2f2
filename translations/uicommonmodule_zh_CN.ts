<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddGroup</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>CDisplayQRcodeDlg</name>
    <message>
        <source>CDisplayQRcodeDlg</source>
        <translation>二维码</translation>
    </message>
</context>
<context>
    <name>FyGUI::FyCalendarEx</name>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FyGUI::FyCustomDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>FyGUI::FyDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FyGUI::FySearchEdit</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CCheckComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CColorComboBox</name>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CDisplayQRcodeDlg</name>
    <message>
        <source>Display QRcode</source>
        <translation>显示二维码</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CEditComboxDelegate</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>删除此条目？</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>删除“%1”？</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CMessageWidget</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>关闭消息</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CMultipleComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CNavBarShadeWidget</name>
    <message>
        <source>Hide navigation bar</source>
        <translation>隐藏导航栏</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CNavigationBarCtrl</name>
    <message>
        <source>Show navigation bar</source>
        <translation>显示导航栏</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CPasswordStrength</name>
    <message>
        <source>Use at least %1 characters</source>
        <translation>至少使用 %1 个字符</translation>
    </message>
    <message>
        <source>Mix upper and lower case letters, digits and symbols</source>
        <translation>混合使用大小写字母、数字和符号</translation>
    </message>
    <message>
        <source>Avoid repeated characters</source>
        <translation>避免重复字符</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CSearchBoxListView</name>
    <message>
        <source>No matching entries</source>
        <translation>没有匹配的条目</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CSearchComboBox</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyLineEditWithDirButton</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the path</source>
        <translation>打开对话框选择路径</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyTVWallDisplayWindow</name>
    <message>
        <source>Open Volume</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>SelfAdaption</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Volume</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyTVWallNormalWindow</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>SelfAdaption</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close Volume</source>
        <translation>关闭声音</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>声音已打开</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>声音已关闭</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyVolumeWidget</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::QIpAddrEdit</name>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>IP address part %1</source>
        <translation>IP 地址第 %1 段</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvAddGroup</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save and New</source>
        <translation>保存并新建</translation>
    </message>
    <message>
        <source>Enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvComboBox</name>
    <message>
        <source>Selected item</source>
        <translation>当前选项</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvDateCalendar</name>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>Enter a start and an end.</source>
        <translation>请输入开始和结束时间。</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>结束时间早于开始时间。</translation>
    </message>
    <message>
        <source>Pick a start no later than %1.</source>
        <translation>请选择不晚于 %1 的开始时间。</translation>
    </message>
    <message>
        <source>Pick at most %1 days.</source>
        <translation>最多选择 %1 天。</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvPersonImage</name>
    <message>
        <source>Upload Pic</source>
        <translation>上传图片</translation>
    </message>
    <message>
        <source>CameraCaptchPicture</source>
        <translation>摄像机抓拍</translation>
    </message>
    <message>
        <source>ACHCaptchPicture</source>
        <translation>门禁抓拍</translation>
    </message>
    <message>
        <source>ID card reading</source>
        <translation>读取身份证</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>上一张</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::TVWallAccessible</name>
    <message>
        <source>Screen %1</source>
        <translation>屏幕 %1</translation>
    </message>
    <message>
        <source>Window %1-%2</source>
        <translation>窗口 %1-%2</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>鹰眼</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::TVWallLayoutCommand</name>
    <message>
        <source>Move window %1</source>
        <translation>移动窗口 %1</translation>
    </message>
    <message>
        <source>Move %1 windows</source>
        <translation>移动 %1 个窗口</translation>
    </message>
    <message>
        <source>Resize window %1</source>
        <translation>调整窗口 %1 的大小</translation>
    </message>
    <message>
        <source>Resize %1 windows</source>
        <translation>调整 %1 个窗口的大小</translation>
    </message>
    <message>
        <source>Maximise window %1</source>
        <translation>最大化窗口 %1</translation>
    </message>
    <message>
        <source>Restore window %1</source>
        <translation>还原窗口 %1</translation>
    </message>
    <message>
        <source>Fit window %1</source>
        <translation>窗口 %1 自适应</translation>
    </message>
</context>
</TS>
