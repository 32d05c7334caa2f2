#pragma once

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVector>

#include <memory>

class QGraphicsItem;

namespace UICommonMdl {

class FyTVWallDisplayEagleEye;
class FyTVWallDisplayScreen;
class FyTVWallDisplayWindow;
class FyTVWallNormalButtonAccessiblePrivate;
class FyTVWallNormalEagleEye;
class FyTVWallNormalItemAccessiblePrivate;
class FyTVWallNormalScreen;
class FyTVWallNormalWnd;

// What assistive tools read of the TV wall: screens are named "Screen 1", "Screen 2" in
// AddScreen order, windows "Window 1-2" (screen, then window in opening order, one-based), so
// the names follow the indexes the client uses; each overview is an expandable "Overview".
// The editing view draws its screens, windows, title buttons and overview as graphics items,
// which have no accessibility of their own: the view lists its screens and its overview, each
// screen its windows, each window its title buttons.
namespace TVWallAccessible {
QString ScreenName(int iScreen);
QString WindowName(int iScreen, int iWindow);
QString OverviewName();
} // namespace TVWallAccessible

// The editing view, whose accessible children are its screens and then its overview.
class FyTVWallNormalWndAccessible : public QAccessibleWidget
{
public:
    explicit FyTVWallNormalWndAccessible(FyTVWallNormalWnd *pView);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QList<QObject *> Children() const;
};

// A screen or a window of the editing view.
class FyTVWallNormalItemAccessible : public QAccessibleObject
{
public:
    explicit FyTVWallNormalItemAccessible(QGraphicsObject *pItem);
    ~FyTVWallNormalItemAccessible() override;

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    Q_DISABLE_COPY(FyTVWallNormalItemAccessible)

    QGraphicsObject *Item() const;
    FyTVWallNormalScreen *Screen() const;
    FyTVWallNormalWindow *Window() const;
    // The title buttons of a window, registered with QAccessible on first use.
    const QVector<QAccessible::Id> &ButtonIds() const;

    const std::unique_ptr<FyTVWallNormalItemAccessiblePrivate> d;
};

// A title button of an editing-view window, named after its tool tip.
class FyTVWallNormalButtonAccessible : public QAccessibleInterface
{
public:
    FyTVWallNormalButtonAccessible(FyTVWallNormalWindow *pWindow,
                                   FyTVWallNormalWindow::ButtonType eType);
    ~FyTVWallNormalButtonAccessible() override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    Q_DISABLE_COPY(FyTVWallNormalButtonAccessible)

    QGraphicsItem *Item() const;

    const std::unique_ptr<FyTVWallNormalButtonAccessiblePrivate> d;
};

// The editing view's overview: named "Overview", expanded or collapsed.
class FyTVWallNormalEagleEyeAccessible : public QAccessibleObject
{
public:
    explicit FyTVWallNormalEagleEyeAccessible(FyTVWallNormalEagleEye *pEagleEye);

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    FyTVWallNormalEagleEye *EagleEye() const;
};

// The live view's overview: named "Overview", expanded or collapsed.
class FyTVWallDisplayEagleEyeAccessible : public QAccessibleWidget
{
public:
    explicit FyTVWallDisplayEagleEyeAccessible(FyTVWallDisplayEagleEye *pEagleEye);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};

// A screen of the live view, whose accessible children are its windows in opening order.
class FyTVWallDisplayScreenAccessible : public QAccessibleWidget
{
public:
    explicit FyTVWallDisplayScreenAccessible(FyTVWallDisplayScreen *pScreen);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    FyTVWallDisplayScreen *Screen() const;
};

// A window of the live view; its title buttons and video area are its children.
class FyTVWallDisplayWindowAccessible : public QAccessibleWidget
{
public:
    explicit FyTVWallDisplayWindowAccessible(FyTVWallDisplayWindow *pWindow);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
};

} // namespace UICommonMdl
