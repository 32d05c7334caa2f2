#include "LookComparison.h"

#include <QImage>
#include <QWidget>
#include <QtTest>

namespace {

QList<QWidget *> TreeOf(QWidget &widget)
{
    QList<QWidget *> tree { &widget };
    for (int i = 0; i < tree.size(); ++i) {
        for (QObject *pChild : tree.at(i)->children()) {
            if (pChild->isWidgetType())
                tree << static_cast<QWidget *>(pChild);
        }
    }
    return tree;
}

QStringList Describe(const QWidget &widget)
{
    const QRect geometry = widget.geometry();
    return { QLatin1String(widget.metaObject()->className()),
             QStringLiteral("geometry %1,%2 %3x%4")
                 .arg(geometry.x())
                 .arg(geometry.y())
                 .arg(geometry.width())
                 .arg(geometry.height()),
             widget.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
             QStringLiteral("font ") + widget.font().toString() };
}

bool Show(QWidget &widget, const QSize &size)
{
    widget.resize(size);
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

} // namespace

void ReapplyStyleSheets(QWidget &widget)
{
    for (QWidget *pWidget : TreeOf(widget)) {
        const QString strSheet = pWidget->styleSheet();
        if (strSheet.isEmpty())
            continue;
        pWidget->setStyleSheet(QString());
        pWidget->setStyleSheet(strSheet);
    }
}

QString LookDifference(QWidget &made, QWidget &reference, const QSize &size)
{
    if (!Show(made, size) || !Show(reference, size))
        return QStringLiteral("not exposed");
    const QList<QWidget *> madeTree = TreeOf(made);
    const QList<QWidget *> referenceTree = TreeOf(reference);
    if (madeTree.size() != referenceTree.size())
        return QStringLiteral("%1 widgets, expected %2")
            .arg(madeTree.size())
            .arg(referenceTree.size());
    for (int i = 0; i < madeTree.size(); ++i) {
        const QStringList made = Describe(*madeTree.at(i));
        const QStringList expected = Describe(*referenceTree.at(i));
        for (int j = 0; j < made.size(); ++j) {
            if (made.at(j) != expected.at(j)) {
                return QStringLiteral("%1 \"%2\": %3, expected %4")
                    .arg(made.at(0), madeTree.at(i)->objectName(), made.at(j), expected.at(j));
            }
        }
    }
    if (made.grab().toImage() != reference.grab().toImage())
        return QStringLiteral("pixels differ");
    return QString();
}
