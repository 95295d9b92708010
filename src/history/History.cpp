// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/History.h"

#include "save/FileAccess.h"
#include "save/StoreFiles.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>

namespace vantrel {

namespace {

constexpr std::string_view EntryHead = "vantrel version\n";
constexpr std::string_view DraftHead = "vantrel draft\n";
// A temporary left by a crash is removed once it is this old.
constexpr int64_t TemporaryAge = 3600;
constexpr std::string_view Versions = "versions";
constexpr std::string_view Objects = "objects";
constexpr std::string_view Drafts = "drafts";
constexpr std::string_view IndexName = "index";
constexpr int IndexEvery = 8;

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
    return store::IsAbsolute(local) ? local + "\\Vantrel\\history" : std::string();
#else
    std::string state = store::Environment("XDG_STATE_HOME");
    if (!store::IsAbsolute(state)) {
        const std::string home = store::Environment("HOME");
        if (!store::IsAbsolute(home)) {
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

// This file's folders in the store, opened and checked.
struct FileHistory::Store {
    store::Folder File;
    store::Folder Entries;  // versions/
    store::Folder Contents; // objects/
};

namespace {

using Store = FileHistory::Store;

bool isDraftId(std::string_view id)
{
    return !id.empty() && id.size() <= 128 && id.front() != '.' && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'
               || c == '.';
    });
}

// Every entry's name in versions/, readable or not, as its number and identity,
// in order; any other name is named in warnings (hidden names apart).
std::vector<std::pair<int, std::string>> entryList(const store::Folder &entries, std::vector<std::string> &warnings)
{
    std::vector<std::pair<int, std::string>> list;
    for (store::Listed &listed : entries.list()) {
        if (const int number = numberOfName(listed.Name)) {
            list.emplace_back(number, std::move(listed.Identity));
        } else if (listed.Name.front() != '.') {
            warnings.push_back(entries.pathOf(listed.Name) + ": not a version's entry; left out");
        }
    }
    std::sort(list.begin(), list.end());
    return list;
}

std::vector<int> entryNumbers(const store::Folder &entries, std::vector<std::string> &warnings)
{
    std::vector<int> numbers;
    for (const auto &[number, identity] : entryList(entries, warnings)) {
        numbers.push_back(number);
    }
    return numbers;
}

// The entry of version number, or nothing (why in warnings) when it cannot be read
// or is not one.
std::optional<Version> readEntry(const store::Folder &entries, int number, std::vector<std::string> &warnings)
{
    const std::string name = entryName(number);
    std::optional<Version> version;
    try {
        const std::optional<std::string> text = entries.read(name);
        if (!text) {
            return std::nullopt; // dropped meanwhile by another saver
        }
        version = parseEntry(*text);
    } catch (const HistoryError &e) {
        warnings.push_back(std::string(e.what()) + "; left out");
        return std::nullopt;
    }
    if (!version || version->Number != number) {
        warnings.push_back(entries.pathOf(name) + ": damaged (truncated or not an entry); left out");
        return std::nullopt;
    }
    return version;
}

// The newest version that can be read, among numbers.
std::optional<Version> newestEntry(const store::Folder &entries, const std::vector<int> &numbers,
                                   std::vector<std::string> &warnings)
{
    for (size_t k = numbers.size(); k > 0; --k) {
        if (std::optional<Version> version = readEntry(entries, numbers[k - 1], warnings)) {
            return version;
        }
    }
    return std::nullopt;
}

// Whether the content called name is in the store with its size: what a save
// that keeps nothing checks, without reading it.
bool contentThere(const store::Folder &contents, const std::string &name)
{
    const std::optional<uint64_t> size = contents.fileSize(name);
    return size && std::to_string(*size) == name.substr(name.find('-') + 1);
}

// Whether the content called name is in the store whole.
bool contentIntact(const store::Folder &contents, const std::string &name)
{
    try {
        const std::optional<std::string> bytes = contents.read(name);
        return bytes && ContentName(*bytes) == name;
    } catch (const HistoryError &) {
        return false; // damaged: written again
    }
}

// Puts bytes in the store as the content called name, over whatever is there.
// Bytes found on disk go to the disk, data and name, before the save replaces
// them: nothing else holds them. Bytes a save has just committed are the file's
// own, on disk already: their version needs no flush of its own, and should a
// crash lose or cut its content, keepFound finds the file's bytes not kept (it
// checks the content's size) and keeps them then.
void writeContent(const Store &s, const std::string &name, std::string_view bytes, bool durable)
{
    s.File.place(s.File.writeTemporary(bytes, durable), s.Contents, name, false, durable);
}

std::optional<Store> openStore(const std::string &root, const std::string &key, bool make)
{
    std::optional<store::Folder> top = store::Folder::OpenStore(root, make);
    if (!top) {
        return std::nullopt;
    }
    std::optional<store::Folder> file = top->sub(key, make);
    if (!file) {
        return std::nullopt;
    }
    std::optional<store::Folder> entries = file->sub(std::string(Versions), make);
    std::optional<store::Folder> contents = file->sub(std::string(Objects), make);
    if (!entries || !contents) {
        return std::nullopt;
    }
    return Store{*std::move(file), *std::move(entries), *std::move(contents)};
}

// Drops the content called name unless a kept version names it: moved aside
// first, then the entries listed again, so that a saver naming it meanwhile either
// is seen here (and it is put back) or finds it gone after naming it (and writes
// it again).
void dropContent(const Store &s, const std::string &name, std::set<int> &read, std::set<std::string> &named)
{
    const std::string aside = ".drop-" + std::to_string(store::ProcessId()) + "-" + name;
    if (!s.Contents.rename(name, aside)) {
        return;
    }
    std::vector<std::string> ignored;
    for (const int number : entryNumbers(s.Entries, ignored)) {
        if (read.insert(number).second) {
            if (const std::optional<Version> version = readEntry(s.Entries, number, ignored)) {
                named.insert(version->Content);
            }
        }
    }
    if (named.count(name)) {
        s.Contents.link(aside, name);
    }
    s.Contents.remove(aside);
}

// The contents the kept entries name, remembered from the last prune: one line
// "NUMBER IDENTITY CONTENT" an entry, trusted only for an entry whose name and
// identity (its inode) are still the ones listed. Entries never change once in
// place, so that a saver reads only the entries new since.
std::map<int, std::pair<std::string, std::string>> readIndex(const store::Folder &file)
{
    std::map<int, std::pair<std::string, std::string>> index;
    std::optional<std::string> text;
    try {
        text = file.read(std::string(IndexName));
    } catch (const HistoryError &) {
        return index; // read the entries instead
    }
    std::string_view rest = text ? std::string_view(*text) : std::string_view();
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const size_t a = line.find(' ');
        const size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
        if (b == std::string_view::npos || !isContentName(line.substr(b + 1))) {
            continue;
        }
        if (const int number = numberOfName(line.substr(0, a))) {
            index[number] = {std::string(line.substr(a + 1, b - a - 1)), std::string(line.substr(b + 1))};
        }
    }
    return index;
}

// Drops the versions beyond the bound (the first kept always stays), then every
// content no version names any more, and temporaries left by a crash.
void prune(const Store &s, const std::vector<std::pair<int, std::string>> &entries)
{
    if (entries.size() <= size_t(KeptVersions) + 1) {
        return;
    }
    std::vector<std::string> ignored;
    for (size_t k = 1; k + KeptVersions < entries.size(); ++k) {
        s.Entries.remove(entryName(entries[k].first));
    }
    const std::map<int, std::pair<std::string, std::string>> index = readIndex(s.File);
    std::string kept;
    int unknown = 0; // entries read, not known to the index
    std::set<int> read;
    std::set<std::string> named;
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k != 0 && k + KeptVersions < entries.size()) {
            continue;
        }
        const auto &[number, identity] = entries[k];
        read.insert(number);
        std::string content;
        if (const auto known = index.find(number); known != index.end() && known->second.first == identity) {
            content = known->second.second;
        } else if (const std::optional<Version> version = readEntry(s.Entries, number, ignored)) {
            content = version->Content;
            ++unknown;
        } else {
            continue;
        }
        kept += entryName(number) + " " + identity + " " + content + "\n";
        named.insert(std::move(content));
    }
    for (const store::Listed &listed : s.Contents.list()) {
        if (isContentName(listed.Name) && !named.count(listed.Name)) {
            dropContent(s, listed.Name, read, named);
        } else if (listed.Name.rfind(".drop-", 0) == 0 && s.Contents.olderThan(listed.Name, TemporaryAge)) {
            s.Contents.remove(listed.Name);
        }
    }
    for (const store::Listed &listed : s.File.list()) {
        if (listed.Name.rfind(".new-", 0) == 0 && s.File.olderThan(listed.Name, TemporaryAge)) {
            s.File.remove(listed.Name);
        }
    }
    // Written again once a few entries are new to it: a save at the bound then
    // reads a few small entries and writes it one time in IndexEvery.
    if (unknown >= IndexEvery) {
        try {
            s.File.put(std::string(IndexName), kept, false, false, false); // a cache: lost, the entries are read
        } catch (const HistoryError &) {
        }
    }
}

std::string draftText(const Draft &draft)
{
    std::string text(DraftHead);
    text += "time " + std::to_string(draft.Time) + "\n";
    text += "base " + (draft.Base.empty() ? std::string("none") : draft.Base) + "\n";
    text += "size " + std::to_string(draft.Bytes.size()) + "\n";
    text += draft.Bytes;
    return text;
}

std::optional<Draft> parseDraft(std::string id, std::string_view text)
{
    if (text.substr(0, DraftHead.size()) != DraftHead) {
        return std::nullopt;
    }
    text.remove_prefix(DraftHead.size());
    const std::optional<int64_t> time = toNumber(takeLine(text, "time"));
    const std::optional<std::string_view> base = takeLine(text, "base");
    const std::optional<int64_t> size = toNumber(takeLine(text, "size"));
    if (!time || !base || !size || *size != int64_t(text.size())) {
        return std::nullopt;
    }
    return Draft{std::move(id), *time, *base == "none" ? std::string() : std::string(*base), std::string(text)};
}

} // namespace

std::string NewDraftId()
{
    static std::atomic<unsigned> counter{0};
    char id[80];
    std::snprintf(id, sizeof id, "w%llu-%lld-%u", static_cast<unsigned long long>(store::ProcessId()),
                  static_cast<long long>(store::Now()), counter++);
    return id;
}

FileHistory::FileHistory(const std::string &path, std::string root)
    : m_root(std::move(root))
    , m_file(store::ResolvedPath(path))
{
    if (m_root.empty()) {
        throw HistoryError("no folder for it: neither the state folder nor the home folder is set as an absolute path");
    }
    m_key = hex16(HashBytes(m_file.data(), m_file.size()));
    m_folder = m_root + store::Separator + m_key;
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
    std::vector<Version> list;
    const std::optional<Store> s = openStore(m_root, m_key, false);
    if (!s) {
        return list;
    }
    for (const int number : entryNumbers(s->Entries, warnings)) {
        if (std::optional<Version> version = readEntry(s->Entries, number, warnings)) {
            list.push_back(*std::move(version));
        }
    }
    return list;
}

std::string FileHistory::contentPath(const Version &version) const
{
    return m_folder + store::Separator + std::string(Objects) + store::Separator + version.Content;
}

std::string FileHistory::content(const Version &version) const
{
    const std::optional<Store> s = openStore(m_root, m_key, false);
    std::optional<std::string> bytes;
    try {
        bytes = s ? s->Contents.read(version.Content) : std::nullopt;
    } catch (const HistoryError &e) {
        throw HistoryError("the content of version " + std::to_string(version.Number) + " cannot be read: " + e.what());
    }
    if (!bytes) {
        throw HistoryError("the content of version " + std::to_string(version.Number) + " is missing ("
                           + contentPath(version) + ")");
    }
    if (ContentName(*bytes) != version.Content) {
        throw HistoryError("the content of version " + std::to_string(version.Number) + " is damaged ("
                           + contentPath(version) + ")");
    }
    return *std::move(bytes);
}

void FileHistory::keepFound(std::string_view onDisk)
{
    keep(onDisk, Author::Found, true);
}

void FileHistory::keepFound()
{
    const std::optional<std::string> bytes = store::ReadFile(m_file);
    if (bytes) {
        keep(*bytes, Author::Found, true);
        return;
    }
    m_seen = 0;
    std::vector<std::string> warnings;
    if (const std::optional<Store> s = openStore(m_root, m_key, false)) {
        const std::vector<int> numbers = entryNumbers(s->Entries, warnings);
        m_seen = numbers.empty() ? 0 : numbers.back();
    }
}

int FileHistory::record(std::string_view bytes, Author author)
{
    struct LetGo {
        std::shared_ptr<Store> &opened;
        ~LetGo() { opened.reset(); }
    } letGo{m_opened};
    return keep(bytes, author, false);
}

// Another saver may find the bytes a save has just committed on disk before the
// save records them, and keep them as a stranger's: that version, newer than any
// this save's keepFound saw, is then this save's own.
void FileHistory::claim(const Store &s, const Version &version, Author author, bool found) const
{
    if (!found && version.By == Author::Found && m_seen >= 0 && version.Number > m_seen) {
        Version mine = version;
        mine.By = author;
        s.File.place(s.File.writeTemporary(entryText(mine)), s.Entries, entryName(mine.Number), false, false);
    }
}

// Keeps bytes as a version by author unless the newest version has them; found:
// bytes found on disk, which reach the disk, names too, and prune nothing.
int FileHistory::keep(std::string_view bytes, Author author, bool found)
{
    // Opened and checked by keepFound; the record of the same save takes what its
    // keepFound opened (and lets it go), any other record opens it anew.
    if (found || !m_opened) {
        std::optional<Store> opened = openStore(m_root, m_key, false);
        if (!opened) {
            opened = openStore(m_root, m_key, true);
            const std::string path = m_file + "\n";
            opened->File.put("path", path, false, found);
        }
        m_opened = std::make_shared<Store>(*std::move(opened));
    }
    const Store *s = m_opened.get();
    std::vector<std::string> warnings; // what cannot be read is passed over
    std::vector<int> numbers = entryNumbers(s->Entries, warnings);
    if (found) {
        m_seen = numbers.empty() ? 0 : numbers.back();
    }
    Version version;
    version.Content = ContentName(bytes);
    const std::optional<Version> newest = newestEntry(s->Entries, numbers, warnings);
    if (newest && newest->Content == version.Content) {
        if (found ? !contentThere(s->Contents, version.Content) : !contentIntact(s->Contents, version.Content)) {
            writeContent(*s, version.Content, bytes, found);
        }
        claim(*s, *newest, author, found);
        return newest->Number;
    }
    version.Time = store::Now();
    version.By = author;
    version.Number = numbers.empty() ? 1 : numbers.back() + 1;
    // The content on disk before the entry that names it: a crash never leaves an
    // entry naming bytes that are not there.
    if (!contentIntact(s->Contents, version.Content)) {
        writeContent(*s, version.Content, bytes, found);
    }
    for (;;) {
        if (version.Number > 99999999) {
            throw HistoryError(s->Entries.path() + ": no version number left");
        }
        if (s->File.place(s->File.writeTemporary(entryText(version), found), s->Entries, entryName(version.Number),
                          true, found)) {
            break;
        }
        // Another saver took this number: with the same bytes, that version is this one.
        if (const std::optional<Version> taken = readEntry(s->Entries, version.Number, warnings);
            taken && taken->Content == version.Content) {
            m_seen = found ? taken->Number : m_seen;
            claim(*s, *taken, author, found);
            return taken->Number;
        }
        ++version.Number;
    }
    if (found) {
        m_seen = version.Number;
    }
    // A saver pruning at once may have dropped the content before it saw the entry.
    if (!s->Contents.fileSize(version.Content)) {
        writeContent(*s, version.Content, bytes, found);
    }
    if (!found && numbers.size() >= size_t(KeptVersions) + 1) {
        prune(*s, entryList(s->Entries, warnings));
    }
    return version.Number;
}

std::vector<Draft> FileHistory::drafts(std::vector<std::string> &warnings) const
{
    std::vector<Draft> list;
    std::optional<store::Folder> top = store::Folder::OpenStore(m_root, false);
    std::optional<store::Folder> file = top ? top->sub(m_key, false) : std::nullopt;
    if (!file) {
        return list;
    }
    const auto add = [&](const store::Folder &folder, const std::string &name, const std::string &id) {
        try {
            if (const std::optional<std::string> text = folder.read(name)) {
                if (std::optional<Draft> draft = parseDraft(id, *text)) {
                    list.push_back(*std::move(draft));
                } else {
                    warnings.push_back(folder.pathOf(name) + ": damaged (truncated or not a draft); left out");
                }
            }
        } catch (const HistoryError &e) {
            warnings.push_back(std::string(e.what()) + "; left out");
        }
    };
    add(*file, std::string(LegacyDraftId), std::string(LegacyDraftId));
    if (const std::optional<store::Folder> drafts = file->sub(std::string(Drafts), false)) {
        for (const store::Listed &listed : drafts->list()) {
            if (isDraftId(listed.Name) && listed.Name != LegacyDraftId) {
                add(*drafts, listed.Name, listed.Name);
            }
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const Draft &a, const Draft &b) { return a.Time > b.Time; });
    return list;
}

void FileHistory::keepDraft(const Draft &draft)
{
    if (!isDraftId(draft.Id)) {
        throw HistoryError("\"" + draft.Id + "\" cannot name a draft");
    }
    std::optional<Store> s = openStore(m_root, m_key, false);
    if (!s) {
        s = openStore(m_root, m_key, true);
        s->File.put("path", m_file + "\n", false, false);
    }
    if (draft.Id == LegacyDraftId) {
        s->File.put(draft.Id, draftText(draft), false, true);
        return;
    }
    const std::optional<store::Folder> drafts = s->File.sub(std::string(Drafts), true);
    drafts->put(draft.Id, draftText(draft), false, true);
}

void FileHistory::dropDraft(const std::string &id)
{
    if (!isDraftId(id)) {
        return;
    }
    std::optional<store::Folder> top = store::Folder::OpenStore(m_root, false);
    std::optional<store::Folder> file = top ? top->sub(m_key, false) : std::nullopt;
    if (!file) {
        return;
    }
    if (id == LegacyDraftId) {
        file->remove(id);
    } else if (const std::optional<store::Folder> drafts = file->sub(std::string(Drafts), false)) {
        drafts->remove(id);
    }
}

} // namespace vantrel
