/*
 * Moves whole files between disk and memory as raw bytes, and writes by way of a neighbouring
 * `.part` file.
 */
#include "Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sound_bake {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::string partial = file.string() + ".part";
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    out.close();
    // Closing flushes the last bytes, so a full disk may show only now, while the old file is
    // still in place.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(partial, file);
}

}  // namespace sound_bake
