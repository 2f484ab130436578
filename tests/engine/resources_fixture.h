/*
 * Gives a test a folder of its own on disk: it is created empty, filled and read through paths
 * relative to it, and deleted with its contents when the object goes.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test runs apart, the counter several folders within one
        // run.
        path_ = std::filesystem::temp_directory_path() /
                ("quandrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error code overload reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view rel) const { return (path_ / rel).string(); }

    // Writes a file, creating its folders.
    void write(std::string_view rel, std::string_view contents) const {
        const auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out << contents;
    }
    std::string read(std::string_view rel) const {
        std::ifstream in(path_ / rel, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
