// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>
#include <string>

// euro.cfg: for each nation in layout order its header line, then one line per
// place; an empty line between nations; every line ends with CR LF.

// Called once per progress step; a complete read or write makes 86 steps.
using StepSink = std::function<void()>;
constexpr int ConfigSteps = 1 + 84 + 1;

// Codes of the failures that have a message of their own.
enum IoCode {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    NoFileName = 105, // a save before any file was chosen
    DiskFull = 101,
};

std::string IoErrorMessage(int code);

class IoError : public std::exception
{
public:
    explicit IoError(int code);
    int code() const noexcept { return m_code; }
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    int m_code;
    std::string m_message;
};

// Reads the file at path into Nations, place by place by line position. On
// failure an IoError leaves Nations exactly as it was.
void ReadConfig(const std::string &path, const StepSink &steps);

// Writes Nations to the file at path. The previous content is replaced only once
// the new content is safely on disk; on failure the file is left as it was.
void WriteConfig(const std::string &path, const StepSink &steps);
