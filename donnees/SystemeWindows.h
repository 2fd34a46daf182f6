#pragma once
// Windows only: paths are UTF-8 in the program and UTF-16 for the system's
// wide calls; the system's error codes become errno values, so that every
// message names the reason as on Linux. Files are C runtime descriptors on
// handles opened here (binary mode, shared for delete so that a file being
// read can still be replaced).

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

namespace korvalo::windows {

inline std::wstring Large(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), large.data(), n);
  return large;
}

inline std::string Etroit(const std::wstring& large) {
  if (large.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, large.data(), static_cast<int>(large.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, large.data(), static_cast<int>(large.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

// The errno value closest to a system error code.
inline int ErrnoDe(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
      return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    default:
      return EIO;
  }
}

// The last system error as errno (also stored there).
inline int DerniereErreur() {
  errno = ErrnoDe(GetLastError());
  return errno;
}

// A C runtime descriptor (binary) on a handle; -1 with errno set on failure.
inline int Descripteur(HANDLE h, int drapeaux) {
  if (h == INVALID_HANDLE_VALUE) {
    DerniereErreur();
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), drapeaux);
  if (fd < 0) {
    CloseHandle(h);
    errno = EMFILE;
    return -1;
  }
  _setmode(fd, _O_BINARY);
  return fd;
}

inline constexpr DWORD PARTAGE_TOUT = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens for appending, creating the file when missing; -1 with errno set.
inline int OuvreAjout(const std::string& chemin) {
  const HANDLE h = CreateFileW(Large(chemin).c_str(), GENERIC_WRITE, PARTAGE_TOUT, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  return Descripteur(h, _O_APPEND | _O_WRONLY);
}

// Writes the file's buffers to the disk (fsync); false with errno set.
inline bool Synchronise(int fd) {
  const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (h == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return false;
  }
  if (FlushFileBuffers(h)) return true;
  DerniereErreur();
  return false;
}

}  // namespace korvalo::windows

#endif
