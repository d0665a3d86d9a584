/*
 * Gives tests their paths, a scratch directory, whole-file reading and writing, and bytes from a
 * listing. Files are opened in binary mode, so content passes through unchanged.
 */
#include "tests/support/test_files.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zp::test {

tPath SamplePath(std::string_view name) {
    return tPath(ZP_SAMPLES) / name;
}

tPath TestDataPath(std::string_view name) {
    return tPath(ZP_TEST_DATA) / name;
}

tScratchDirectory::tScratchDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "zpw-XXXXXX";
    // mkdtemp replaces the six X in place, so afterwards the name is that of the new directory.
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path_ = name;
}

tScratchDirectory::~tScratchDirectory() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const tPath& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const tPath& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

void WriteFile(const tPath& path, const tBytes& content) {
    WriteFile(path, std::string(content.begin(), content.end()));
}

tBytes Hex(std::string_view listing) {
    tBytes bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(listing[i]);
        } else if (!std::isspace(static_cast<unsigned char>(listing[i]))) {
            // The index moves on by one here and by one in the loop, past both digits. The listing
            // 1B 'Hi' 0D gives the bytes 1B 48 69 0D.
            bytes.push_back(std::stoi(std::string(listing.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

}  // namespace zp::test
