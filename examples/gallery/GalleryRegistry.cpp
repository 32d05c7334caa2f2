// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "GalleryRegistry.h"

namespace Gallery {

namespace {
// Keeps one process-wide list that SectionRegistration objects append to and Sections returns
// read-only.
std::vector<Section> &sectionList()
{
    // Built on first call, so registrations running during static initialization, in whatever
    // order, find a live list.
    static std::vector<Section> list;
    return list;
}
} // namespace

SectionRegistration::SectionRegistration(const char *pszPage, int iOrder, const char *pszTitle,
                                         SectionFactory factory)
{
    sectionList().push_back({ QString::fromUtf8(pszPage), iOrder, QString::fromUtf8(pszTitle),
                              factory });
}

const std::vector<Section> &Sections()
{
    return sectionList();
}

} // namespace Gallery
