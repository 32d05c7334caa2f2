// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>
#include <QStringList>

namespace Gallery {

// What is wrong with the base folder and skin the gallery is to show, one line per problem,
// naming what was looked for and the skins that were found; none when the skin is there.
// bBaseGiven and bSkinGiven say whether --base and --skin chose them.
QStringList SkinProblems(const QString &strBase, const QString &strSkin, bool bBaseGiven,
                         bool bSkinGiven);

} // namespace Gallery
