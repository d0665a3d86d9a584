// The content of a help file.
//
// The file is Markdown in UTF-8. Each heading of the first level begins a topic, and the first topic is the
// contents. Headings of the second level are entries of the index. A link's target is "#" and a heading, with
// "-" for each blank.
#pragma once

#include <vector>

#include <QString>

#include "engine/base/files.h"

namespace zp {

class tHelpBook {
public:
    struct tTopic {
        QString title;
        QString markdown;
    };

    // A heading of either level, with the text up to the next one.
    struct tEntry {
        QString heading;
        QString text;
        int topic = 0;
    };

    explicit tHelpBook(const QString& markdown);
    // A file that cannot be read gives a book without topics.
    static tHelpBook Read(const tPath& path);

    const std::vector<tTopic>& Topics() const { return topics_; }

    // The entry of a heading or of a link's target, in any case.
    const tEntry* Find(const QString& target) const;

    // The entries that mention the text: those that begin with it, then those that have it elsewhere in
    // their heading, then the rest, each group in alphabetical order.
    std::vector<const tEntry*> Search(const QString& text) const;

private:
    std::vector<tTopic> topics_;
    std::vector<tEntry> entries_;
};

}  // namespace zp
