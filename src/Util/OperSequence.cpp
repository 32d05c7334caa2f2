// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/OperSequence.h"

namespace UICommonMdl {

COperSequence::COperSequence() = default;

COperSequence::~COperSequence()
{
    const fyl::DMutexGuard guard(m_mutex);
    m_lstSeq.clear();
}

void COperSequence::InsertSeq(int iSeq)
{
    const fyl::DMutexGuard guard(m_mutex);
    m_lstSeq.append(iSeq);
}

bool COperSequence::HasSeqIn(int iSeq)
{
    const fyl::DMutexGuard guard(m_mutex);
    return m_lstSeq.removeOne(iSeq);
}

void COperSequence::ClearSeq(int iSeq)
{
    const fyl::DMutexGuard guard(m_mutex);
    m_lstSeq.removeOne(iSeq);
}

void COperSequence::Clear()
{
    const fyl::DMutexGuard guard(m_mutex);
    m_lstSeq.clear();
}

} // namespace UICommonMdl
