// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/History.h"

#include "history/StoreFiles.h"
#include "save/FileAccess.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <set>

namespace vantrel {

namespace {

constexpr std::string_view EntryHead = "vantrel version\n";
constexpr std::string_view DraftHead = "vantrel draft\n";
// An object no version names is swept once it is this old, so that one another
// saver has just stored, and is about to name, stays.
constexpr int64_t SweepAfter = 600;

constexpr Author Authors[] = {Author::Found, Author::Window, Author::Set, Author::Import, Author::Restore};

std::string_view authorKey(Author author)
{
    switch (author) {
    case Author::Found:
        return "found";
    case Author::Window:
        return "window";
    case Author::Set:
        return "set";
    case Author::Import:
        return "import";
    case Author::Restore:
        return "restore";
    }
    return "found";
}

std::string hex16(uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string entryName(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08d", number);
    return text;
}

// The number an entry's name stands for; 0 for any other name.
int numberOfName(std::string_view name)
{
    int number = 0;
    if (name.size() != 8 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

bool isContentName(std::string_view name)
{
    const size_t dash = name.find('-');
    const auto digits = [](std::string_view s, bool hex) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [hex](char c) {
            return (c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f');
        });
    };
    return dash == 16 && digits(name.substr(0, 16), true) && digits(name.substr(17), false);
}

// Takes "key value\n" off the front of text; the value, or nothing when text does
// not start so.
std::optional<std::string_view> takeLine(std::string_view &text, std::string_view key)
{
    const size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, key.size()) != key || end <= key.size()
        || text[key.size()] != ' ') {
        return std::nullopt;
    }
    std::string_view value = text.substr(key.size() + 1, end - key.size() - 1);
    text.remove_prefix(end + 1);
    return value;
}

std::optional<int64_t> toNumber(std::optional<std::string_view> text)
{
    int64_t value = 0;
    if (!text || text->empty()) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

std::string entryText(const Version &version)
{
    std::string text(EntryHead);
    text += "number " + std::to_string(version.Number) + "\n";
    text += "time " + std::to_string(version.Time) + "\n";
    text += "by " + std::string(authorKey(version.By)) + "\n";
    text += "content " + version.Content + "\n";
    return text;
}

std::optional<Version> parseEntry(std::string_view text)
{
    if (text.substr(0, EntryHead.size()) != EntryHead) {
        return std::nullopt;
    }
    text.remove_prefix(EntryHead.size());
    Version version;
    const std::optional<int64_t> number = toNumber(takeLine(text, "number"));
    const std::optional<int64_t> time = toNumber(takeLine(text, "time"));
    const std::optional<std::string_view> by = takeLine(text, "by");
    const std::optional<std::string_view> content = takeLine(text, "content");
    if (!number || *number < 1 || *number > 99999999 || !time || !by || !content || !text.empty()
        || !isContentName(*content)) {
        return std::nullopt;
    }
    const auto author =
        std::find_if(std::begin(Authors), std::end(Authors), [&](Author a) { return authorKey(a) == *by; });
    if (author == std::end(Authors)) {
        return std::nullopt;
    }
    version.Number = int(*number);
    version.Time = *time;
    version.By = *author;
    version.Content = std::string(*content);
    return version;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

int64_t secondsOf(const std::tm &tm)
{
    return daysFromCivil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday)) * 86400 + tm.tm_hour * 3600
           + tm.tm_min * 60 + tm.tm_sec;
}

} // namespace

std::string_view AuthorName(Author author)
{
    return author == Author::Found ? "found on disk" : authorKey(author);
}

std::string ContentName(std::string_view bytes)
{
    return hex16(HashBytes(bytes.data(), bytes.size())) + "-" + std::to_string(bytes.size());
}

std::string ContentName(const FileStamp &stamp)
{
    return hex16(stamp.Hash) + "-" + std::to_string(stamp.Size);
}

std::string HistoryRoot()
{
#ifdef _WIN32
    const std::string local = store::Environment("LOCALAPPDATA");
    return local.empty() ? std::string() : local + "\\Vantrel\\history";
#else
    std::string state = store::Environment("XDG_STATE_HOME");
    if (state.empty() || state.front() != '/') {
        const std::string home = store::Environment("HOME");
        if (home.empty()) {
            return std::string();
        }
        state = home + "/.local/state";
    }
    return state + "/vantrel/history";
#endif
}

std::string LocalTimeText(int64_t time)
{
    const std::time_t t = std::time_t(time);
    std::tm local{};
    std::tm utc{};
#ifdef _WIN32
    localtime_s(&local, &t);
    gmtime_s(&utc, &t);
#else
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
#endif
    const int64_t offset = (secondsOf(local) - secondsOf(utc)) / 60;
    const int64_t size = offset < 0 ? -offset : offset;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', int(size / 60),
                  int(size % 60));
    return text;
}

FileHistory::FileHistory(const std::string &path, std::string root)
    : m_root(std::move(root))
    , m_file(store::ResolvedPath(path))
{
    if (m_root.empty()) {
        throw HistoryError("no folder for it: neither the state folder nor the home folder is set");
    }
    m_folder = m_root + store::Separator + hex16(HashBytes(m_file.data(), m_file.size()));
}

void FileHistory::makeFolders()
{
    if (store::Exists(m_folder + store::Separator + "versions" + store::Separator)) {
        return; // made by an earlier save, the path file with it
    }
    store::MakeFolders(m_folder + store::Separator + "objects");
    store::MakeFolders(m_folder + store::Separator + "versions");
    const std::string pathFile = m_folder + store::Separator + "path";
    if (store::ReadFile(pathFile) != m_file + "\n") {
        store::PutFile(m_folder, pathFile, m_file + "\n", false);
    }
}

bool FileHistory::holds(const std::string &bytes) const
{
    std::vector<std::string> unread;
    const std::string name = ContentName(bytes);
    const std::vector<Version> kept = versions(unread);
    return std::any_of(kept.begin(), kept.end(), [&](const Version &v) { return v.Content == name; });
}

std::vector<Version> FileHistory::versions(std::vector<std::string> &warnings) const
{
    const std::string entries = m_folder + store::Separator + "versions";
    std::vector<std::string> names = store::FolderNames(entries);
    std::sort(names.begin(), names.end());
    std::vector<Version> list;
    for (const std::string &name : names) {
        const int number = numberOfName(name);
        if (number == 0) {
            if (name.front() != '.') {
                warnings.push_back(entries + store::Separator + name + ": not a version's entry; left out");
            }
            continue;
        }
        const std::string path = entries + store::Separator + name;
        std::optional<Version> version;
        try {
            const std::optional<std::string> text = store::ReadFile(path);
            version = text ? parseEntry(*text) : std::nullopt;
        } catch (const HistoryError &e) {
            warnings.push_back(std::string(e.what()) + "; left out");
            continue;
        }
        if (!version || version->Number != number) {
            warnings.push_back(path + ": damaged (truncated or not an entry); left out");
            continue;
        }
        list.push_back(*version);
    }
    return list;
}

std::string FileHistory::contentPath(const Version &version) const
{
    return m_folder + store::Separator + "objects" + store::Separator + version.Content;
}

std::string FileHistory::content(const Version &version) const
{
    const std::string path = contentPath(version);
    std::optional<std::string> bytes = store::ReadFile(path);
    if (!bytes) {
        throw HistoryError("the content of version " + std::to_string(version.Number) + " is missing (" + path + ")");
    }
    if (ContentName(*bytes) != version.Content) {
        throw HistoryError("the content of version " + std::to_string(version.Number) + " is damaged (" + path + ")");
    }
    return *std::move(bytes);
}

// The numbers of the versions kept, in order; remembered for the save under way,
// which may then find more taken (another saver's) but never fewer that matter.
std::vector<int> FileHistory::numbers() const
{
    std::vector<int> &numbers = m_listed.emplace();
    for (const std::string &name : store::FolderNames(m_folder + store::Separator + "versions")) {
        if (const int number = numberOfName(name)) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void FileHistory::keepFound()
{
    const std::optional<std::string> bytes = store::ReadFile(m_file);
    if (!bytes) {
        return;
    }
    if (!isRecent(ContentName(*bytes))) {
        keep(*bytes, Author::Found);
    }
}

// Whether one of the latest versions kept has the content called content.
bool FileHistory::isRecent(const std::string &content) const
{
    const std::vector<int> kept = numbers();
    const std::string entries = m_folder + store::Separator + "versions" + store::Separator;
    for (size_t k = kept.size(); k > 0 && k + RecentVersions > kept.size(); --k) {
        const std::optional<std::string> text = store::ReadFile(entries + entryName(kept[k - 1]));
        const std::optional<Version> version = text ? parseEntry(*text) : std::nullopt;
        if (version && version->Content == content) {
            return true;
        }
    }
    return false;
}

void FileHistory::forget(int number)
{
    store::RemoveFile(m_folder + store::Separator + "versions" + store::Separator + entryName(number));
}

int FileHistory::keep(std::string_view bytes, Author author)
{
    makeFolders();
    Version version;
    version.Time = store::Now();
    version.By = author;
    version.Content = ContentName(bytes);
    const std::string object = contentPath(version);
    const std::string entries = m_folder + store::Separator + "versions" + store::Separator;
    std::vector<int> kept = m_listed ? *m_listed : numbers();
    m_listed.reset();
    version.Number = kept.empty() ? 1 : kept.back() + 1;
    // The content and the entry written, then synced together, then put in place in
    // that order: an entry never names content that is not on disk.
    std::vector<std::string> temporaries;
    const bool newContent = !store::Exists(object);
    if (newContent) {
        temporaries.push_back(store::WriteTemporary(m_folder, bytes));
    } else {
        store::Touch(object); // there already: spared by a sweep running now
    }
    try {
        temporaries.push_back(store::WriteTemporary(m_folder, entryText(version)));
    } catch (...) {
        for (const std::string &t : temporaries) {
            store::RemoveFile(t);
        }
        throw;
    }
    store::SyncTemporaries(temporaries);
    // The bytes found on disk are about to be replaced: nothing else holds them, so
    // their names reach the disk before the save goes on. Bytes a save writes are
    // the file's own, and found again at the next save should a crash lose them.
    const bool durable = author == Author::Found;
    if (newContent) {
        try {
            store::PlaceTemporary(temporaries.front(), object, false, durable);
        } catch (...) {
            store::RemoveFile(temporaries.back());
            throw;
        }
    }
    bool placed = store::PlaceTemporary(temporaries.back(), entries + entryName(version.Number), true, durable);
    while (!placed) {
        // Another saver took this number. Bytes found on disk may be what it kept.
        if (author == Author::Found && isRecent(version.Content)) {
            return 0;
        }
        ++version.Number;
        placed = store::PutFile(m_folder, entries + entryName(version.Number), entryText(version), true);
    }
    kept.push_back(version.Number);
    prune(kept);
    return version.Number;
}

// Drops the versions beyond the bound (the first kept always stays), then the
// contents no version names any more, and temporaries left by a crash.
void FileHistory::prune(const std::vector<int> &numbers)
{
    const std::string entries = m_folder + store::Separator + "versions";
    if (numbers.size() <= size_t(KeptVersions) + 1) {
        return;
    }
    for (size_t k = 1; k + KeptVersions < numbers.size(); ++k) {
        store::RemoveFile(entries + store::Separator + entryName(numbers[k]));
    }
    // Contents a dropped version alone named are swept once there are a few: each
    // sweep reads every entry.
    const std::string objects = m_folder + store::Separator + "objects";
    if (store::FolderNames(objects).size() <= size_t(KeptVersions) + 1 + RecentVersions) {
        return;
    }
    std::vector<std::string> warnings;
    std::set<std::string> named;
    for (const Version &version : versions(warnings)) {
        named.insert(version.Content);
    }
    for (const std::string &name : store::FolderNames(objects)) {
        const std::string path = objects + store::Separator + name;
        if (!named.count(name) && store::OlderThan(path, SweepAfter)) {
            store::RemoveFile(path);
        }
    }
    for (const std::string &name : store::FolderNames(m_folder)) {
        const std::string path = m_folder + store::Separator + name;
        if (name.rfind(".new-", 0) == 0 && store::OlderThan(path, 3600)) {
            store::RemoveFile(path);
        }
    }
}

std::optional<Draft> FileHistory::draft() const
{
    const std::optional<std::string> text = store::ReadFile(m_folder + store::Separator + "draft");
    if (!text || text->substr(0, DraftHead.size()) != DraftHead) {
        return std::nullopt;
    }
    std::string_view rest = *text;
    rest.remove_prefix(DraftHead.size());
    const std::optional<int64_t> time = toNumber(takeLine(rest, "time"));
    const std::optional<std::string_view> base = takeLine(rest, "base");
    const std::optional<int64_t> size = toNumber(takeLine(rest, "size"));
    if (!time || !base || !size || *size != int64_t(rest.size())) {
        return std::nullopt; // damaged: no draft to offer
    }
    return Draft{*time, *base == "none" ? std::string() : std::string(*base), std::string(rest)};
}

void FileHistory::keepDraft(const Draft &draft)
{
    makeFolders();
    std::string text(DraftHead);
    text += "time " + std::to_string(draft.Time) + "\n";
    text += "base " + (draft.Base.empty() ? std::string("none") : draft.Base) + "\n";
    text += "size " + std::to_string(draft.Bytes.size()) + "\n";
    text += draft.Bytes;
    store::PutFile(m_folder, m_folder + store::Separator + "draft", text, false);
}

void FileHistory::dropDraft()
{
    store::RemoveFile(m_folder + store::Separator + "draft");
}

} // namespace vantrel
