#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
"""Turns the plain // comments that describe declarations in headers into Doxygen comments.

A run of // lines above a declaration becomes /** ... */, a trailing // on a member becomes
/**< ... */; SPDX lines, comments above closing braces, access specifiers and preprocessor
lines stay as they are. Run clang-format on the headers afterwards.
    tools/convert-doc-comments.py HEADER...
"""
import re, sys
for path in sys.argv[1:]:
    lines = open(path, encoding='utf-8').read().split('\n')
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        st = line.strip()
        if st.startswith('//') and not st.startswith('///') and 'SPDX' not in st:
            j = i
            run = []
            while j < len(lines) and lines[j].strip().startswith('//') and not lines[j].strip().startswith('///'):
                run.append(lines[j].strip()[2:].strip())
                j += 1
            nxt = lines[j].strip() if j < len(lines) else ''
            if nxt and not nxt.startswith(('}', '#', 'public:', 'private:', 'protected:', 'Q_SIGNALS', 'signals:')) and not (nxt.startswith('namespace') ):
                indent = line[:len(line) - len(line.lstrip())]
                if len(run) == 1 and len(indent) + len(run[0]) + 7 <= 100:
                    out.append(f'{indent}/** {run[0]} */')
                else:
                    out.append(f'{indent}/**')
                    out.extend(f'{indent} * {t}'.rstrip() for t in run)
                    out.append(f'{indent} */')
                i = j
                continue
            out.extend(lines[i:j])
            i = j
            continue
        m = re.match(r'^(\s*[^/\s].*?;)\s*//\s?(.*)$', line)
        if m and not st.startswith(('#', 'return')) and '"' not in m.group(1):
            out.append(f'{m.group(1)} /**< {m.group(2)} */')
            i += 1
            continue
        out.append(line)
        i += 1
    open(path, 'w', encoding='utf-8').write('\n'.join(out))
