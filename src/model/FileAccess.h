// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// Files as the operating system gives them: every failure is an IoError whose code
// comes from one mapping of the system's error numbers.

#ifdef _WIN32
using SysSize = int;
#else
#include <sys/types.h>
using SysSize = ssize_t;
#endif

// The raw read and write calls, replaceable so that tests can make a read or a write
// fail part way, which a healthy machine will not do on demand.
struct FileHooks {
    SysSize (*Read)(int fd, void *buf, size_t n);
    SysSize (*Write)(int fd, const void *buf, size_t n);
};
extern FileHooks fileHooks;
extern const FileHooks systemFileHooks;

// The code reported for system error number sysError while working on path.
int IoCodeOf(int sysError, const std::string &path);

class InFile
{
public:
    explicit InFile(const std::string &path);
    ~InFile();
    InFile(const InFile &) = delete;
    InFile &operator=(const InFile &) = delete;

    // Up to n bytes; 0 at the end of the file.
    size_t read(char *buf, size_t n);
    void close();

private:
    std::string m_path;
    int m_fd = -1;
};

// A file being written. Unless the target cannot be replaced by renaming (a device,
// a folder that refuses new files), the bytes go to a temporary file beside it that
// commit() flushes to disk and renames over the target; until then the target is
// untouched, and a writer dropped without commit() removes its temporary file.
class OutFile
{
public:
    explicit OutFile(const std::string &path);
    ~OutFile();
    OutFile(const OutFile &) = delete;
    OutFile &operator=(const OutFile &) = delete;

    void write(const char *data, size_t n);
    void write(const std::string &s) { write(s.data(), s.size()); }
    void commit();

private:
    void flush();
    void writeAll(const char *data, size_t n);
    void fail(int sysError);

    std::string m_target; // the real file, symbolic links followed
    std::string m_temp;   // empty when writing in place
    int m_fd = -1;
    std::string m_buffer;
};
