// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/AccessibleName.h"
#include "UI/LineEdit/LineEditWithDirButton.h"
#include "UI/PersonImage/PersonImage.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/VolumeWnd/Private/VolumeWidget.h"
#include "UI/VolumeWnd/VolumeButton.h"

#include "TestSkin.h"

#include <QAccessible>
#include <QGraphicsScene>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using UICommonMdl::FyTVWallDisplayScreen;
using UICommonMdl::FyTVWallDisplayWindow;
using UICommonMdl::FyTVWallDisplayWnd;
using UICommonMdl::FyTVWallNormalScreen;
using UICommonMdl::FyTVWallNormalWindow;
using UICommonMdl::FyTVWallNormalWnd;
using UICommonMdl::FyTVWallOperateWnd;

namespace {

FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    FyGUI::StructScaleRect rect;
    rect.dLeft = dLeft;
    rect.dTop = dTop;
    rect.dRight = dRight;
    rect.dBottom = dBottom;
    return rect;
}

QString nameOf(QObject *pObject)
{
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pObject);
    return pInterface ? pInterface->text(QAccessible::Name) : QStringLiteral("<none>");
}

QStringList childNames(QAccessibleInterface *pInterface)
{
    QStringList names;
    for (int i = 0; i < pInterface->childCount(); ++i)
        names << pInterface->child(i)->text(QAccessible::Name);
    return names;
}

// A shown facade with two screens side by side: one window on the first, two on the second.
class Wall
{
public:
    explicit Wall(int iMode)
    {
        // Opaque title-button images: the editing view hits a button only on its painted pixels.
        for (const char *pszImage : { "Close", "Max", "SelfAdaption", "VolumeOff", "VolumeOn" }) {
            m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/%1.png")
                                  .arg(QLatin1String(pszImage)),
                              QSize(16, 16));
        }
        m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                          QSize(160, 90));
        for (const char *pszImage : { "ShrinkEagleEye", "ExpandEagleEye" }) {
            m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/%1.png")
                                  .arg(QLatin1String(pszImage)),
                              QSize(20, 20));
        }
        m_host.resize(1000, 500);
        m_pFacade = new FyTVWallOperateWnd(&m_host);
        m_pFacade->setGeometry(0, 0, 1000, 500);
        m_pFacade->SetShowMode(iMode);
        m_pFacade->SetWindowTitleShow(true);
        m_pFacade->SetTVWallGridCount(1, 2);
        m_pFacade->AddScreen(scale(0, 0, 0.5, 1), QVariant());
        m_pFacade->AddScreen(scale(0.5, 0, 1, 1), QVariant());
        m_pFacade->OpenWindow(0, scale(0, 0, 1, 1), QVariant());
        m_pFacade->OpenWindow(1, scale(0, 0, 1, 0.5), QVariant());
        m_pFacade->OpenWindow(1, scale(0, 0.5, 1, 1), QVariant());
    }

    bool Show()
    {
        m_host.show();
        return QTest::qWaitForWindowExposed(&m_host);
    }

    QList<FyTVWallDisplayScreen *> DisplayScreens() const
    {
        return m_pFacade->findChild<FyTVWallDisplayWnd *>()->findChildren<FyTVWallDisplayScreen *>(
            QString(), Qt::FindDirectChildrenOnly);
    }

    FyTVWallNormalWnd *NormalView() const { return m_pFacade->findChild<FyTVWallNormalWnd *>(); }

    // The editing view's screens in the order of their screen index.
    QList<FyTVWallNormalScreen *> NormalScreens() const
    {
        QList<FyTVWallNormalScreen *> lstScreens;
        for (int i = 0; i < m_pFacade->GetScreenCount(); ++i) {
            const auto items = NormalView()->scene()->items();
            for (QGraphicsItem *pItem : items) {
                auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(pItem->toGraphicsObject());
                FyGUI::StructScaleRect struScreen;
                FyGUI::StructScaleRect struIndexed;
                if (!pScreen)
                    continue;
                pScreen->GetScaleRect(struScreen);
                m_pFacade->GetScreenScale(i, struIndexed);
                if (struScreen.dLeft == struIndexed.dLeft)
                    lstScreens << pScreen;
            }
        }
        return lstScreens;
    }

    TestSkin m_skin;
    QWidget m_host;
    FyTVWallOperateWnd *m_pFacade = nullptr;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toolTipNamesAnIconButton();
    void displayScreensAndWindowsAreNamedByOneBasedIndex();
    void displayWindowNamesFollowAClosedWindow();
    void displayTitleButtonsAreNamedAfterTheirToolTips_data();
    void displayTitleButtonsAreNamedAfterTheirToolTips();
    void displayMaxButtonNameFollowsItsToolTip();
    void editingViewListsScreensWindowsAndTitleButtons();
    void editingWindowNamesFollowAClosedWindow();
    void editingMaxButtonNameFollowsItsToolTip();
    void editingItemsAreFoundAtTheirPosition();
    void overviewsAreExpandableAndNamed();
    void folderButtonIsNamed();
    void personPanelButtonsAreNamedByTheirTexts();
    void volumeButtonAndToggleTellTheSoundState();
};

void TestAccessibility::toolTipNamesAnIconButton()
{
    QToolButton button;
    button.setToolTip(QStringLiteral("Close"));
    UICommonMdl::NameAfterToolTip(&button);
    UICommonMdl::NameAfterToolTip(&button);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(&button);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Close"));
    QCOMPARE(pInterface->text(QAccessible::Description), QStringLiteral("Close"));

    button.setToolTip(QStringLiteral("Restore"));
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Restore"));
    QCOMPARE(pInterface->text(QAccessible::Description), QStringLiteral("Restore"));
    QCOMPARE(button.children().size(), 1);
}

void TestAccessibility::displayScreensAndWindowsAreNamedByOneBasedIndex()
{
    Wall wall(1);
    QVERIFY(wall.Show());
    wall.m_pFacade->SetSelectedScreenIndex(1);
    wall.m_pFacade->SetSelectedWindowIndexs(0, 0, true);
    const auto lstScreens = wall.DisplayScreens();
    QCOMPARE(lstScreens.size(), 2);
    QCOMPARE(nameOf(lstScreens.at(0)), QStringLiteral("Screen 1"));
    QCOMPARE(nameOf(lstScreens.at(1)), QStringLiteral("Screen 2"));
    QCOMPARE(nameOf(lstScreens.at(0)->ItemAt(0)), QStringLiteral("Window 1-1"));
    QCOMPARE(nameOf(lstScreens.at(1)->ItemAt(0)), QStringLiteral("Window 2-1"));
    QCOMPARE(nameOf(lstScreens.at(1)->ItemAt(1)), QStringLiteral("Window 2-2"));

    QAccessibleInterface *pScreen = QAccessible::queryAccessibleInterface(lstScreens.at(1));
    QCOMPARE(childNames(pScreen), QStringList({ "Window 2-1", "Window 2-2" }));
    QAccessibleInterface *pWindow = pScreen->child(1);
    QCOMPARE(pWindow->role(), QAccessible::Window);
    QCOMPARE(pWindow->parent(), pScreen);
    QCOMPARE(pScreen->indexOfChild(pWindow), 1);
}

void TestAccessibility::displayWindowNamesFollowAClosedWindow()
{
    Wall wall(1);
    QVERIFY(wall.Show());
    FyTVWallDisplayScreen *pScreen = wall.DisplayScreens().at(1);
    QPointer<FyTVWallDisplayWindow> pLast = pScreen->ItemAt(1);
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    QVERIFY(pLast);
    QCOMPARE(nameOf(pLast), QStringLiteral("Window 2-1"));
    QCOMPARE(childNames(QAccessible::queryAccessibleInterface(pScreen)),
             QStringList({ "Window 2-1" }));
}

void TestAccessibility::displayTitleButtonsAreNamedAfterTheirToolTips_data()
{
    QTest::addColumn<QString>("strObjectName");
    QTest::addColumn<QString>("strName");
    QTest::newRow("volume") << "pWindowVolumeOffBtn"
                            << "Open Volume";
    QTest::newRow("self-adaption") << "pWindowSelfAdaptionBtn"
                                   << "SelfAdaption";
    QTest::newRow("max") << "pWindowMaxBtn"
                         << "Max";
    QTest::newRow("close") << "pWindowCloseBtn"
                           << "Close";
}

void TestAccessibility::displayTitleButtonsAreNamedAfterTheirToolTips()
{
    QFETCH(QString, strObjectName);
    QFETCH(QString, strName);
    Wall wall(1);
    QVERIFY(wall.Show());
    auto *pButton = wall.DisplayScreens().at(0)->ItemAt(0)->findChild<QToolButton *>(strObjectName);
    QVERIFY(pButton);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pButton);
    QCOMPARE(pInterface->role(), QAccessible::Button);
    QCOMPARE(pInterface->text(QAccessible::Name), strName);
    QCOMPARE(pInterface->text(QAccessible::Description), strName);
}

void TestAccessibility::displayMaxButtonNameFollowsItsToolTip()
{
    Wall wall(1);
    QVERIFY(wall.Show());
    auto *pButton = wall.DisplayScreens().at(1)->ItemAt(0)->findChild<QToolButton *>(
        QStringLiteral("pWindowMaxBtn"));
    QVERIFY(pButton && pButton->isVisible());
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(pButton->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(nameOf(pButton), QStringLiteral("Restore"));
}

void TestAccessibility::editingViewListsScreensWindowsAndTitleButtons()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    // Selection raises nothing that changes the numbering.
    wall.m_pFacade->SetSelectedScreenIndex(1);
    wall.m_pFacade->SetSelectedWindowIndexs(0, 0, true);
    QAccessibleInterface *pView = QAccessible::queryAccessibleInterface(wall.NormalView());
    QCOMPARE(childNames(pView), QStringList({ "Screen 1", "Screen 2", "Overview" }));
    QAccessibleInterface *pScreen = pView->child(1);
    QCOMPARE(pScreen->role(), QAccessible::Pane);
    QCOMPARE(pScreen->parent(), pView);
    QCOMPARE(pView->indexOfChild(pScreen), 1);
    QCOMPARE(childNames(pScreen), QStringList({ "Window 2-1", "Window 2-2" }));
    QCOMPARE(childNames(pView->child(0)), QStringList({ "Window 1-1" }));

    QAccessibleInterface *pWindow = pScreen->child(1);
    QCOMPARE(pWindow->role(), QAccessible::Window);
    QCOMPARE(pWindow->parent(), pScreen);
    QCOMPARE(pScreen->indexOfChild(pWindow), 1);
    QCOMPARE(pWindow, QAccessible::queryAccessibleInterface(wall.NormalScreens().at(1)->ItemAt(1)));

    // Read left to right, as the title bar shows them.
    QCOMPARE(childNames(pWindow), QStringList({ "Open Volume", "SelfAdaption", "Max", "Close" }));
    for (int i = 0; i < pWindow->childCount(); ++i) {
        QAccessibleInterface *pButton = pWindow->child(i);
        QCOMPARE(pButton->role(), QAccessible::Button);
        QCOMPARE(pButton->text(QAccessible::Description), pButton->text(QAccessible::Name));
        QCOMPARE(pButton->parent(), pWindow);
        QCOMPARE(pWindow->indexOfChild(pButton), i);
        QVERIFY(!pButton->state().invisible);
    }
    const QRect windowRect = pWindow->rect();
    const QRect closeRect = pWindow->child(3)->rect();
    QVERIFY(windowRect.contains(closeRect));
    QVERIFY(closeRect.left() > pWindow->child(2)->rect().left());
}

void TestAccessibility::editingWindowNamesFollowAClosedWindow()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    FyTVWallNormalScreen *pScreen = wall.NormalScreens().at(1);
    QPointer<FyTVWallNormalWindow> pLast = pScreen->ItemAt(1);
    QAccessibleInterface *pButton = QAccessible::queryAccessibleInterface(pLast)->child(3);
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    QVERIFY(pLast);
    QCOMPARE(nameOf(pLast), QStringLiteral("Window 2-1"));
    QCOMPARE(childNames(QAccessible::queryAccessibleInterface(pScreen)),
             QStringList({ "Window 2-1" }));

    const QAccessible::Id buttonId = QAccessible::uniqueId(pButton);
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    QVERIFY(!pLast);
    QVERIFY(!QAccessible::accessibleInterface(buttonId));
}

void TestAccessibility::editingMaxButtonNameFollowsItsToolTip()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    FyTVWallNormalWindow *pWindow = wall.NormalScreens().at(1)->ItemAt(0);
    QAccessibleInterface *pMax = QAccessible::queryAccessibleInterface(pWindow)->child(2);
    QCOMPARE(pMax->text(QAccessible::Name), QStringLiteral("Max"));
    QGraphicsItem *pItem = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Max);
    FyTVWallNormalWnd *pView = wall.NormalView();
    const QPoint pt = pView->mapFromScene(pItem->sceneBoundingRect().center());
    for (const auto eType : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(eType, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                          eType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pView->viewport(), &event);
    }
    QCOMPARE(pItem->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(pMax->text(QAccessible::Name), QStringLiteral("Restore"));
    QCOMPARE(pMax->text(QAccessible::Description), QStringLiteral("Restore"));
}

void TestAccessibility::editingItemsAreFoundAtTheirPosition()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    QAccessibleInterface *pView = QAccessible::queryAccessibleInterface(wall.NormalView());
    QAccessibleInterface *pWindow = pView->child(1)->child(1);
    const QPoint pt = pWindow->rect().center();
    QAccessibleInterface *pScreen = pView->childAt(pt.x(), pt.y());
    QVERIFY(pScreen);
    QCOMPARE(pScreen->text(QAccessible::Name), QStringLiteral("Screen 2"));
    QCOMPARE(pScreen->childAt(pt.x(), pt.y()), pWindow);
    QVERIFY(!pView->childAt(-1000, -1000));
}

void TestAccessibility::overviewsAreExpandableAndNamed()
{
    Wall live(1);
    QVERIFY(live.Show());
    auto *pLiveOverview = live.m_pFacade->findChild<UICommonMdl::FyTVWallDisplayEagleEye *>();
    QVERIFY(pLiveOverview && pLiveOverview->IsShrunk());
    QAccessibleInterface *pLive = QAccessible::queryAccessibleInterface(pLiveOverview);
    QCOMPARE(pLive->text(QAccessible::Name), QStringLiteral("Overview"));
    QVERIFY(pLive->state().expandable);
    QVERIFY(pLive->state().collapsed);
    QVERIFY(!pLive->state().expanded);
    // The collapsed overview is its expand button, a triangle in the bottom-right corner.
    const QPoint ptCorner(pLiveOverview->width() - 2, pLiveOverview->height() - 2);
    QTest::mouseClick(pLiveOverview, Qt::LeftButton, Qt::NoModifier, ptCorner);
    QVERIFY(!pLiveOverview->IsShrunk());
    QVERIFY(pLive->state().expanded);
    QVERIFY(!pLive->state().collapsed);

    Wall editing(0);
    QVERIFY(editing.Show());
    QAccessibleInterface *pView = QAccessible::queryAccessibleInterface(editing.NormalView());
    QCOMPARE(pView->childCount(), 3);
    QAccessibleInterface *pOverview = pView->child(2);
    QCOMPARE(pOverview->text(QAccessible::Name), QStringLiteral("Overview"));
    QCOMPARE(pOverview->parent(), pView);
    QCOMPARE(pView->indexOfChild(pOverview), 2);
    QVERIFY(pOverview->state().expandable);
    QVERIFY(pOverview->state().collapsed);
    const QRect viewRect(editing.NormalView()->viewport()->mapToGlobal(QPoint(0, 0)),
                         editing.NormalView()->viewport()->size());
    QVERIFY(!pOverview->rect().isEmpty());
    QVERIFY(viewRect.contains(pOverview->rect()));
}

void TestAccessibility::folderButtonIsNamed()
{
    UICommonMdl::FyLineEditWithDirButton edit;
    auto *pButton = edit.findChild<QToolButton *>();
    QVERIFY(pButton);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pButton);
    QCOMPARE(pInterface->role(), QAccessible::Button);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Browse"));
    QCOMPARE(pInterface->text(QAccessible::Description),
             QStringLiteral("Opens a dialog to choose the path"));
}

void TestAccessibility::personPanelButtonsAreNamedByTheirTexts()
{
    UICommonMdl::RvPersonImage panel;
    panel.SetShowDeleteButton(true);
    QStringList names;
    const auto buttons = panel.findChildren<QPushButton *>();
    for (QPushButton *pButton : buttons) {
        QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pButton);
        QCOMPARE(pInterface->role(), QAccessible::Button);
        names << pInterface->text(QAccessible::Name);
    }
    QCOMPARE(names,
             QStringList({ "Upload Pic", "CameraCaptchPicture", "ACHCaptchPicture",
                           "ID card reading", "Delete", "Next Picture" }));
}

void TestAccessibility::volumeButtonAndToggleTellTheSoundState()
{
    UICommonMdl::FyVolumeButton button;
    auto *pToggle = button.GetVolumeWidget()->findChild<QToolButton *>();
    QVERIFY(pToggle);
    QAccessibleInterface *pButton = QAccessible::queryAccessibleInterface(&button);
    QAccessibleInterface *pSound = QAccessible::queryAccessibleInterface(pToggle);
    QCOMPARE(pButton->text(QAccessible::Name), QStringLiteral("Volume"));
    QCOMPARE(pSound->text(QAccessible::Name), QStringLiteral("Sound"));
    QCOMPARE(pButton->text(QAccessible::Description), QStringLiteral("Sound is off"));
    QCOMPARE(pSound->text(QAccessible::Description), QStringLiteral("Sound is off"));

    pToggle->click();
    QCOMPARE(pButton->text(QAccessible::Description), QStringLiteral("Sound is on"));
    QCOMPARE(pSound->text(QAccessible::Description), QStringLiteral("Sound is on"));
    button.SetVolumeState(false);
    QCOMPARE(pButton->text(QAccessible::Description), QStringLiteral("Sound is off"));
    QCOMPARE(pSound->text(QAccessible::Description), QStringLiteral("Sound is off"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
