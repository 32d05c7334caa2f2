// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors

// Loaded with LD_PRELOAD, this library makes the file system calls under one folder fail the
// way disks fail: the Nth counted call fails, either once (EIO) or from then on (ENOSPC: a
// full disk stays full, and the write that meets it is cut in half). Counted are the calls
// that write or allocate: write, pwrite, writev, fsync, fdatasync, ftruncate, close, open
// with O_CREAT, link, linkat, rename, renameat, renameat2, sendfile. The tests drive it with
// the functions at the end, found with dlsym; at start the environment may set the folder
// (UICOMMON_FAULT_DIR), the failing call (UICOMMON_FAULT_AT), the error number
// (UICOMMON_FAULT_ERRNO, default EIO) and a disk that stays full (UICOMMON_FAULT_STICKY=1).

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

char g_szDir[PATH_MAX];
size_t g_nDirLength = 0;
long g_nCalls = 0;
long g_nFailAt = 0;
int g_iErrno = EIO;
bool g_bSticky = false;
bool g_bFull = false;
bool g_bTriggered = false;

template<typename Function> Function real(const char *pszName)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, pszName));
}

bool underDir(const char *pszPath)
{
    return g_nDirLength > 0 && pszPath && strncmp(pszPath, g_szDir, g_nDirLength) == 0
        && (pszPath[g_nDirLength] == '/' || pszPath[g_nDirLength] == '\0');
}

bool fdUnderDir(int iFd)
{
    if (g_nDirLength == 0 || iFd < 0)
        return false;
    char szLink[64];
    char szPath[PATH_MAX];
    snprintf(szLink, sizeof szLink, "/proc/self/fd/%d", iFd);
    const ssize_t nLength = readlink(szLink, szPath, sizeof szPath - 1);
    if (nLength <= 0)
        return false;
    szPath[nLength] = '\0';
    return underDir(szPath);
}

bool atUnderDir(int iDirFd, const char *pszPath)
{
    if (!pszPath)
        return false;
    if (pszPath[0] == '/' || iDirFd == AT_FDCWD) {
        if (pszPath[0] == '/')
            return underDir(pszPath);
        char szCwd[PATH_MAX];
        return getcwd(szCwd, sizeof szCwd) && underDir(szCwd);
    }
    return fdUnderDir(iDirFd);
}

// Whether this counted call fails. bAllocates: the call needs space, so a full disk fails it.
bool failNow(bool bAllocates, bool &bFirst)
{
    bFirst = false;
    if (g_bFull)
        return bAllocates;
    ++g_nCalls;
    if (g_nFailAt <= 0 || g_nCalls != g_nFailAt)
        return false;
    g_bTriggered = true;
    bFirst = true;
    if (g_bSticky)
        g_bFull = true;
    return true;
}

bool failNow(bool bAllocates)
{
    bool bFirst = false;
    return failNow(bAllocates, bFirst);
}

int fail()
{
    errno = g_iErrno;
    return -1;
}

} // namespace

extern "C" {

__attribute__((constructor)) static void faultShimInit()
{
    if (const char *pszDir = getenv("UICOMMON_FAULT_DIR")) {
        snprintf(g_szDir, sizeof g_szDir, "%s", pszDir);
        g_nDirLength = strlen(g_szDir);
    }
    if (const char *pszAt = getenv("UICOMMON_FAULT_AT"))
        g_nFailAt = atol(pszAt);
    if (const char *pszErrno = getenv("UICOMMON_FAULT_ERRNO"))
        g_iErrno = atoi(pszErrno);
    if (const char *pszSticky = getenv("UICOMMON_FAULT_STICKY"))
        g_bSticky = atoi(pszSticky) != 0;
}

ssize_t write(int iFd, const void *pData, size_t nCount)
{
    static const auto realWrite = real<ssize_t (*)(int, const void *, size_t)>("write");
    bool bFirst = false;
    if (fdUnderDir(iFd) && failNow(true, bFirst)) {
        // The write that fills the disk lands in part; the next one fails.
        if (bFirst && g_bSticky && nCount > 1)
            return realWrite(iFd, pData, nCount / 2);
        return fail();
    }
    return realWrite(iFd, pData, nCount);
}

ssize_t pwrite(int iFd, const void *pData, size_t nCount, off_t iOffset)
{
    static const auto realPwrite = real<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realPwrite(iFd, pData, nCount, iOffset);
}

ssize_t pwrite64(int iFd, const void *pData, size_t nCount, off_t iOffset)
{
    static const auto realPwrite = real<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite64");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realPwrite(iFd, pData, nCount, iOffset);
}

ssize_t writev(int iFd, const struct iovec *pVectors, int iCount)
{
    static const auto realWritev = real<ssize_t (*)(int, const struct iovec *, int)>("writev");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realWritev(iFd, pVectors, iCount);
}

int fsync(int iFd)
{
    static const auto realFsync = real<int (*)(int)>("fsync");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realFsync(iFd);
}

int fdatasync(int iFd)
{
    static const auto realFdatasync = real<int (*)(int)>("fdatasync");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realFdatasync(iFd);
}

int ftruncate(int iFd, off_t iLength)
{
    static const auto realFtruncate = real<int (*)(int, off_t)>("ftruncate");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realFtruncate(iFd, iLength);
}

int ftruncate64(int iFd, off_t iLength)
{
    static const auto realFtruncate = real<int (*)(int, off_t)>("ftruncate64");
    if (fdUnderDir(iFd) && failNow(true))
        return fail();
    return realFtruncate(iFd, iLength);
}

int close(int iFd)
{
    static const auto realClose = real<int (*)(int)>("close");
    // The descriptor is closed whatever is reported, as the kernel does.
    const bool bFail = fdUnderDir(iFd) && failNow(false);
    const int iResult = realClose(iFd);
    return bFail ? fail() : iResult;
}

static int openWith(const char *pszName, const char *pszPath, int iFlags, mode_t mode)
{
    using Open = int (*)(const char *, int, ...);
    static const auto realOpen = real<Open>("open");
    static const auto realOpen64 = real<Open>("open64");
    const bool bCreates = (iFlags & O_CREAT) || (iFlags & O_TMPFILE) == O_TMPFILE;
    if (bCreates && atUnderDir(AT_FDCWD, pszPath) && failNow(true))
        return fail();
    return (strcmp(pszName, "open64") == 0 ? realOpen64 : realOpen)(pszPath, iFlags, mode);
}

// The mode argument is there only when the call creates a file.
#define UICOMMON_FAULT_OPEN(name)                                                                  \
    int name(const char *pszPath, int iFlags, ...)                                                 \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if ((iFlags & O_CREAT) || (iFlags & O_TMPFILE) == O_TMPFILE) {                             \
            va_list args;                                                                          \
            va_start(args, iFlags);                                                                \
            mode = static_cast<mode_t>(va_arg(args, int));                                         \
            va_end(args);                                                                          \
        }                                                                                          \
        return openWith(#name, pszPath, iFlags, mode);                                             \
    }

UICOMMON_FAULT_OPEN(open)
UICOMMON_FAULT_OPEN(open64)

int link(const char *pszOld, const char *pszNew)
{
    static const auto realLink = real<int (*)(const char *, const char *)>("link");
    if (atUnderDir(AT_FDCWD, pszNew) && failNow(true))
        return fail();
    return realLink(pszOld, pszNew);
}

int linkat(int iOldDir, const char *pszOld, int iNewDir, const char *pszNew, int iFlags)
{
    static const auto realLinkat
        = real<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (atUnderDir(iNewDir, pszNew) && failNow(true))
        return fail();
    return realLinkat(iOldDir, pszOld, iNewDir, pszNew, iFlags);
}

int rename(const char *pszOld, const char *pszNew)
{
    static const auto realRename = real<int (*)(const char *, const char *)>("rename");
    if (atUnderDir(AT_FDCWD, pszNew) && failNow(false))
        return fail();
    return realRename(pszOld, pszNew);
}

int renameat(int iOldDir, const char *pszOld, int iNewDir, const char *pszNew)
{
    static const auto realRenameat
        = real<int (*)(int, const char *, int, const char *)>("renameat");
    if (atUnderDir(iNewDir, pszNew) && failNow(false))
        return fail();
    return realRenameat(iOldDir, pszOld, iNewDir, pszNew);
}

int renameat2(int iOldDir, const char *pszOld, int iNewDir, const char *pszNew, unsigned int uFlags)
{
    static const auto realRenameat2
        = real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (atUnderDir(iNewDir, pszNew) && failNow(false))
        return fail();
    return realRenameat2(iOldDir, pszOld, iNewDir, pszNew, uFlags);
}

ssize_t sendfile(int iOutFd, int iInFd, off_t *pOffset, size_t nCount)
{
    static const auto realSendfile = real<ssize_t (*)(int, int, off_t *, size_t)>("sendfile");
    if (fdUnderDir(iOutFd) && failNow(true))
        return fail();
    return realSendfile(iOutFd, iInFd, pOffset, nCount);
}

// Counts the calls under pszDir from now on; the nFailAt-th fails (none for 0) with iErrno,
// and with bSticky every later call that needs space fails too.
void uicommon_fault_arm(const char *pszDir, long nFailAt, int iErrno, int bSticky)
{
    snprintf(g_szDir, sizeof g_szDir, "%s", pszDir);
    g_nDirLength = strlen(g_szDir);
    g_nCalls = 0;
    g_nFailAt = nFailAt;
    g_iErrno = iErrno;
    g_bSticky = bSticky != 0;
    g_bFull = false;
    g_bTriggered = false;
}

// Stops failing and counting; returns the number of calls counted since the arming.
long uicommon_fault_disarm(void)
{
    g_nDirLength = 0;
    g_bFull = false;
    return g_nCalls;
}

// Whether the armed failure happened.
int uicommon_fault_triggered(void)
{
    return g_bTriggered ? 1 : 0;
}

} // extern "C"
