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
        <source>Password</source>
        <translation>密码</translation>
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
    <name>UICommonMdl::RvComboBox</name>
    <message>
        <source>Selected item</source>
        <translation>当前选项</translation>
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
</TS>
