/*
 * Splits a Markdown help text into topics to show and entries to look up. The constructor reads
 * the lines once and then sorts the entries by heading, while the topics keep the order of the
 * text. Find and Search return pointers into the sorted entries, so they hold only while the
 * book's entries stay in place.
 */
#include "platform/help_book.h"

#include <algorithm>

#include <QFile>
#include <QStringList>

#include "platform/qt_text.h"

namespace zp {
namespace {

// "Using help" and "#Using-help" both become "using-help", so a heading and a link to it compare
// equal.
QString AsTarget(QString heading) {
    return heading.remove('#').replace(' ', '-').toLower();
}

}  // namespace

tHelpBook::tHelpBook(const QString& markdown) {
    for (const QString& line : markdown.split('\n')) {
        const bool beginsTopic = line.startsWith("# ");
        // Lines before the first topic are dropped; the calls of back() below need a topic and an
        // entry to exist.
        if (!beginsTopic && topics_.empty()) continue;

        if (beginsTopic || line.startsWith("## ")) {
            const QString heading = line.section(' ', 1).trimmed();
            if (beginsTopic) topics_.push_back({.title = heading});
            // The topic is kept as an index, which sorting the entries does not upset.
            entries_.push_back({.heading = heading, .topic = static_cast<int>(topics_.size()) - 1});
        }
        topics_.back().markdown += line + '\n';
        entries_.back().text += line + '\n';
    }
    std::ranges::stable_sort(entries_, [](const tEntry& a, const tEntry& b) {
        return a.heading.compare(b.heading, Qt::CaseInsensitive) < 0;
    });
}

tHelpBook tHelpBook::Read(const tPath& path) {
    QFile file(PathToQString(path));
    const bool readable = FileExists(path) && file.open(QIODevice::ReadOnly | QIODevice::Text);
    return tHelpBook(readable ? QString::fromUtf8(file.readAll()) : QString());
}

const tHelpBook::tEntry* tHelpBook::Find(const QString& target) const {
    const auto found = std::ranges::find(entries_, AsTarget(target),
                                         [](const tEntry& entry) { return AsTarget(entry.heading); });
    return found == entries_.end() ? nullptr : &*found;
}

std::vector<const tHelpBook::tEntry*> tHelpBook::Search(const QString& text) const {
    std::vector<const tEntry*> found;
    for (const tEntry& entry : entries_) {
        if (entry.text.contains(text, Qt::CaseInsensitive)) found.push_back(&entry);
    }
    // The entries arrive in alphabetical order, and a stable sort keeps that order within each
    // rank.
    std::ranges::stable_sort(found, {}, [&text](const tEntry* entry) {
        if (entry->heading.startsWith(text, Qt::CaseInsensitive)) return 0;
        return entry->heading.contains(text, Qt::CaseInsensitive) ? 1 : 2;
    });
    return found;
}

}  // namespace zp
