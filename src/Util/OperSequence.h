// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "fyl/DMutex.h"

#include <QList>
#include <QtGlobal>

namespace UICommonMdl {

/** Sequence numbers of operations still waiting for their answer; usable from any thread. */
class UICOMMONMODULE_EXPORT COperSequence
{
public:
    COperSequence();
    ~COperSequence();

    /** Adds one pending entry for iSeq (a number may be pending several times). */
    void InsertSeq(int iSeq);
    /** True when iSeq is pending; the test consumes one entry. */
    bool HasSeqIn(int iSeq);
    /** Removes one pending entry for iSeq; nothing when none is pending. */
    void ClearSeq(int iSeq);
    /** Removes every pending entry. */
    void Clear();

private:
    Q_DISABLE_COPY(COperSequence)
    fyl::DMutex m_mutex;
    QList<int> m_lstSeq;
};

} // namespace UICommonMdl
