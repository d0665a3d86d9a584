/*
 * Writes numbers, texts and objects to a tOutStream, compares the bytes with a listing, and reads
 * them back through a tInStream. tLink stands in for a stored class: Put leads to its Store, and
 * Get to its constructor from a stream, which calls Get again for the next link. A stream that has
 * failed keeps its first status, so callers may read on and ask once at the end.
 */
#include <gtest/gtest.h>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

using test::Hex;

// A chain: each link's record holds a text and the next link.
struct tLink {
    static constexpr tTypeId kTypeId = tTypeId::MsgLine;

    explicit tLink(std::string linkText) : text(std::move(linkText)) {}
    explicit tLink(tInStream& in) : text(in.ReadShortString()), next(in.Get<tLink>()) {}

    void Store(tOutStream& out) const {
        out.WriteShortString(text);
        out.Put(next.get());
    }

    // Must stay declared before next: members are initialized in this order, and Store writes the
    // text first.
    std::string text;
    std::unique_ptr<tLink> next;
};

// Three links exceed the limit of 2, so 7 is written, which is 2 plus one delta of 5. The null
// entry takes a place in the count and is dropped on reading, leaving two links.
TEST(Stream, WritesAndReadsACollectionOfObjects) {
    std::vector<std::unique_ptr<tLink>> links;
    links.push_back(std::make_unique<tLink>("ab"));
    links.push_back(nullptr);
    links.push_back(std::make_unique<tLink>(""));
    tOutStream out;
    out.PutCollection(links, {.limit = 2, .delta = 5});
    const tBytes bytes = out.Bytes();
    EXPECT_EQ(bytes, Hex("3200 0300 0700 0500  D304 02'ab' 0000  0000  D304 00 0000"));

    tInStream in(bytes);
    tCollectionShape shape;
    links = in.GetCollection<tLink>(shape);
    ASSERT_EQ(links.size(), 2U);
    EXPECT_EQ(links[0]->text, "ab");
    EXPECT_EQ(shape.limit, 7);
    EXPECT_TRUE(in.Ok());
}

TEST(Stream, CutsTextsToTheirFields) {
    tOutStream out;
    out.WriteTextField("abcdef", 4);
    out.WriteStreamString("xy");
    const tBytes bytes = out.Bytes();
    EXPECT_EQ(bytes, Hex("'abc'00  0200'xy'"));

    tInStream in(bytes);
    EXPECT_EQ(in.ReadTextField(4), "abc");
    EXPECT_EQ(in.ReadStreamString(), "xy");
}

TEST(Stream, RefusesDamageAndStaysFailed) {
    // Every link nests one constructor deeper, so the reader must give up with Damaged long before
    // the bytes or the call stack run out.
    std::string endlessChain = "3200 0100 0000 0000";
    for (int i = 0; i < 100'000; ++i) endlessChain += "D304 00";

    const std::pair<std::string, tStreamStatus> kCases[] = {
        {"3200 FF7F 0000 0000 0000", tStreamStatus::ReadPastEnd},
        {"3200 FFFF 0000 0000 0101", tStreamStatus::Damaged},
        {"3200 0100 0000 0000 D304 09'ab'", tStreamStatus::ReadPastEnd},
        {"3200 0100 0000 0000 BA04 0101", tStreamStatus::UnknownType},
        {endlessChain, tStreamStatus::Damaged},
    };
    for (const auto& [listing, status] : kCases) {
        const tBytes bytes = Hex(listing);
        tInStream in(bytes);
        tCollectionShape shape;
        EXPECT_TRUE(in.GetCollection<tLink>(shape).empty());
        // Going back does not clear the failure: the first two bytes are not zero, yet ReadU16
        // gives 0.
        in.Seek(0);
        EXPECT_EQ(in.ReadU16(), 0);
        EXPECT_EQ(in.Status(), status) << listing.substr(0, 40);
    }
}

TEST(Stream, CarriesAFileLargerThanItsBuffers) {
    constexpr int kCount = 200'000;
    const test::tScratchDirectory directory;
    tOutStream out(directory / "large");
    out.WriteU8(0);  // so that values straddle the buffers
    for (int i = 0; i < kCount; ++i) out.WriteI32(i);
    ASSERT_EQ(out.Close(), tStreamStatus::Ok);

    tInStream in(directory / "large");
    in.Skip(1);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(in.ReadI32(), i);
    EXPECT_EQ(in.Remaining(), 0);
    // Value 7 starts at byte 29, after the single byte and seven values of four bytes.
    in.Seek(1 + 4 * 7);
    EXPECT_EQ(in.ReadI32(), 7);
}

TEST(Stream, ReportsWhatTheSystemRefuses) {
    const test::tScratchDirectory directory;
    EXPECT_EQ(tInStream(directory.Path()).Status(), tStreamStatus::OpenError);
    EXPECT_EQ(tOutStream(directory / "no/such").Close(), tStreamStatus::OpenError);

    // This Linux device refuses each write for lack of space; a value may wait in the buffer, so
    // Close has to report it.
    tOutStream full(tPath("/dev/full"));
    full.WriteReal(1);
    EXPECT_EQ(full.Close(), tStreamStatus::WriteError);
}

}  // namespace
}  // namespace zp
