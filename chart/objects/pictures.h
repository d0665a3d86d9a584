// Pictures on a chart page: metafiles and bitmaps, from files or from the clipboard.
#pragma once

#include <cstdint>

#include "chart/graphics/metafile_format.h"
#include "chart/objects/chart_object.h"

namespace zp {

struct tMetaFilePictRecord {
    int mappingMode = meta::kAnisotropic;
    int xExtent = 0;  // page units
    int yExtent = 0;
    tBytes metafile;  // without a placeable header
};

struct tBitmapFileHeader {
    static constexpr int kSize = 14;
    static constexpr int kType = 0x4D42;  // "BM"

    int type = kType;
    std::uint32_t fileSize = 0;
    std::uint32_t reserved = 0;
    std::uint32_t bitsOffset = 0;  // from the start of the file

    static tBitmapFileHeader Read(tInStream& in);
    void Store(tOutStream& out) const;
};

struct tBitmapRecord {
    int shownWidth = 0;  // hundredths of an inch
    int shownHeight = 0;
    tBitmapFileHeader fileHeader;
    tBytes dib;  // all of the file behind its header

    // Where the bits lie in the DIB, as DecodeDib takes it.
    std::int64_t BitsOffset() const;
};

// A picture is placed relative to the chart or page that owns it. Without contents it draws nothing.
class tPicture : public tChartObject {
public:
    void Draw(tGraphicsPort& port) final;
    void ResizeBy(float dw, float dh, bool snap) final;
    // For a new picture: shrinks it, keeping its shape, as far as it takes to fit the paper within its
    // margin, and puts its upper left corner at the upper left of that margin.
    void FitOnPaper(const tBox& paper);

protected:
    tPicture() : tChartObject(OBJ_MOVE | OBJ_SIZE) {}
    explicit tPicture(tInStream& in) : tChartObject(in) {}

private:
    virtual bool HasContents() const = 0;
    virtual tSize ShownSize() const = 0;
    virtual void SetShownSize(tSize size) = 0;
    virtual void DrawContents(tGraphicsPort& port) const = 0;
};

class tMetaFilePicture final : public tPicture {
public:
    static constexpr tTypeId kTypeId = tTypeId::MetaFilePicture;

    explicit tMetaFilePicture(tMetaFilePictRecord record);
    explicit tMetaFilePicture(tInStream& in);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tMetaFilePicture>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "MetaFile Picture"; }

    const tMetaFilePictRecord& Record() const { return record_; }

private:
    bool HasContents() const override { return !record_.metafile.empty(); }
    tSize ShownSize() const override;
    void SetShownSize(tSize size) override;
    void DrawContents(tGraphicsPort& port) const override;

    tMetaFilePictRecord record_;
};

class tBitmapPicture final : public tPicture {
public:
    static constexpr tTypeId kTypeId = tTypeId::BitmapPicture;

    explicit tBitmapPicture(tBitmapRecord record);
    explicit tBitmapPicture(tInStream& in);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tBitmapPicture>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Bitmap"; }

    const tBitmapRecord& Record() const { return record_; }

private:
    bool HasContents() const override { return !record_.dib.empty(); }
    tSize ShownSize() const override;
    void SetShownSize(tSize size) override;
    void DrawContents(tGraphicsPort& port) const override;

    tBitmapRecord record_;
};

}  // namespace zp
