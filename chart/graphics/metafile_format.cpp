/*
 * Takes a metafile apart into records and puts records together into a new one. Reading copies
 * nothing: SplitMetaFile walks the bytes and returns spans into them, so the bytes must outlive
 * the result. In writing, a record's head goes out before its parameters, while the totals for the
 * file's header are known only at the end, so Finish works them out. FrameMetaFile joins both
 * halves: it splits a metafile and builds it anew with a window in front.
 */
#include "chart/graphics/metafile_format.h"

#include <algorithm>

#include "chart/graphics/metafile.h"

namespace zp {

namespace {

// Sizes in a metafile count 16-bit words.
constexpr int kHeaderWords = 9;
constexpr int kRecordHeadWords = 3;

constexpr int kInMemory = 1;
constexpr int kOnDisk = 2;
constexpr int kVersion = 0x0300;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

}  // namespace

tMetaRecords SplitMetaFile(std::span<const std::uint8_t> metafile) {
    tMetaRecords result;
    tInStream in(metafile);
    const int kind = in.ReadU16();
    in.Check(kind <= kOnDisk && in.ReadU16() == kHeaderWords);
    in.Skip(6);
    result.objectCount = in.ReadU16();
    in.Skip(6);

    while (in.Remaining() > 0) {
        // The size counts the record's own head, so 7 words leave 8 bytes of parameters. In 64
        // bits a size below 3 turns into a negative number, which the check below refuses, instead
        // of a huge one.
        const std::int64_t size = 2 * (std::int64_t{in.ReadU32()} - kRecordHeadWords);
        const tMetaFunction function{in.ReadU16()};
        if (function == tMetaFunction::End || !in.Check(size >= 0) || !in.Require(size)) break;
        result.records.push_back({function, metafile.subspan(in.Position(), size)});
        in.Skip(size);
    }
    result.isSound = in.Ok();
    return result;
}

void tMetaFileBuilder::AddHead(tMetaFunction function, std::size_t byteCount) {
    // An odd count rounds up to the word that the padding fills: 5 bytes give 3 + 3 = 6 words.
    const auto words = static_cast<std::uint32_t>(kRecordHeadWords + (byteCount + 1) / 2);
    largestRecord_ = std::max(largestRecord_, words);
    records_.WriteU32(words);
    records_.WriteU16(static_cast<int>(function));
}

void tMetaFileBuilder::Add(tMetaFunction function, std::span<const std::uint8_t> parameters) {
    AddHead(function, parameters.size());
    records_.Write(parameters);
    if (parameters.size() % 2 == 1) records_.WriteU8(0);
}

void tMetaFileBuilder::AddWords(tMetaFunction function, std::initializer_list<int> words) {
    tBytes bytes;
    for (const int word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    Add(function, bytes);
}

tBytes tMetaFileBuilder::Finish(int objectCount) const {
    const tBytes records = records_.Bytes();
    tOutStream out;
    out.WriteU16(kInMemory);
    out.WriteU16(kHeaderWords);
    out.WriteU16(kVersion);
    // Padding keeps the bytes even in number, so the halving loses nothing.
    out.WriteU32(static_cast<std::uint32_t>(kHeaderWords + records.size() / 2 + kRecordHeadWords));
    out.WriteU16(objectCount);
    out.WriteU32(std::max<std::uint32_t>(largestRecord_, kRecordHeadWords));
    out.WriteU16(0);
    out.Write(records);
    out.WriteU32(kRecordHeadWords);
    out.WriteU16(static_cast<int>(tMetaFunction::End));
    return out.Bytes();
}

bool IsSoundMetaFile(std::span<const std::uint8_t> metafile) {
    return SplitMetaFile(metafile).isSound;
}

tBytes FrameMetaFile(tBytes metafile, int left, int top, int right, int bottom) {
    const tMetaRecords split = SplitMetaFile(metafile);
    const bool hasWindow =
        std::ranges::count(split.records, tMetaFunction::SetWindowExtent, &tMetaRecord::function) > 0;
    // A damaged metafile comes back as it is, because rebuilding it would drop what follows the
    // damage.
    if (hasWindow || !split.isSound) return metafile;

    tMetaFileBuilder builder;
    builder.AddWords(tMetaFunction::SetWindowOrigin, {top, left});
    builder.AddWords(tMetaFunction::SetWindowExtent, {bottom - top, right - left});
    for (const tMetaRecord& record : split.records) builder.Add(record.function, record.parameters);
    return builder.Finish(split.objectCount);
}

tBytes PlaceableMetaFile(std::span<const std::uint8_t> metafile, int width, int height, int unitsPerInch) {
    constexpr int kKeyLow = kPlaceableKey & 0xFFFF;
    constexpr int kKeyHigh = kPlaceableKey >> 16;
    tOutStream out;
    int checksum = 0;
    // The checksum is the exclusive or of these ten words; 1000 x 500 at 96 units per inch gives
    // 0x556D.
    for (const int word : {kKeyLow, kKeyHigh, 0, 0, 0, width, height, unitsPerInch, 0, 0}) {
        out.WriteU16(word);
        checksum ^= word;
    }
    out.WriteU16(checksum);
    out.Write(metafile);
    return out.Bytes();
}

}  // namespace zp
