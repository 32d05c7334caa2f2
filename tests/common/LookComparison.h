// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Applies every style sheet in the widget's tree again, parents before children, once the
// whole tree exists: the order in which a widget that sets its sheets last ends up styled.
void ReapplyStyleSheets(QWidget &widget);

// Shows each widget in turn at the given size and describes the first difference in what a user
// sees: pixels, and each descendant's class, name, geometry, visibility and font, in tree
// order; empty when there is none. Palettes and size hints are left out: taking a sheet away
// restores what a widget had before it, so the reference's may differ where nothing shows.
QString LookDifference(QWidget &made, QWidget &reference, const QSize &size);
