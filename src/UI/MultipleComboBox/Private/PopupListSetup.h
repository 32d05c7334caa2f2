#pragma once

#include <QString>

class QAbstractItemView;
class QFontMetrics;
class QStyleOptionComboBox;
class QComboBox;
class QWidget;

namespace UICommonMdl {
namespace PopupListSetup {

// The list of every combo pop-up: no drag and drop, no editing, no auto scroll, no eliding.
void ConfigureList(QAbstractItemView *pView);
// The combo box's only item becomes strText.
void ShowSingleText(QComboBox *pComboBox, const QString &strText);
// The pop-up keeps exactly the combo box's width.
void FollowWidth(QWidget *pPopup, const QComboBox *pComboBox);
// What a combo box with summaries shows for strFull in a field iWidth pixels wide: strAll when
// bAll, strFull when it fits, else strCount.
QString SummaryText(const QFontMetrics &metrics, int iWidth, const QString &strFull, bool bAll,
                    const QString &strAll, const QString &strCount);
// The width of the combo box's text field for its style option.
int FieldWidth(const QComboBox *pComboBox, const QStyleOptionComboBox &option);
// Paints the combo box as its style does, with strText in the field.
void PaintField(QComboBox *pComboBox, QStyleOptionComboBox option, const QString &strText);

} // namespace PopupListSetup
} // namespace UICommonMdl
