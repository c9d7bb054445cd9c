// A fresh directory under the system's temporary directory, removed with everything in it, and a
// fixture giving each test such a directory.
#pragma once

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace oribel::test {

class TempDir {
public:
    TempDir() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("oribel-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    // A test may have left the directory read-only: it is made writable again to be emptied.
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A fixture giving each test its own empty directory.
class TempDirectoryTest : public ::testing::Test {
protected:
    const std::filesystem::path& dir() const { return m_dir.path(); }

    std::filesystem::path writeFile(const std::string& name, std::string_view bytes) const {
        const auto path = dir() / name;
        writeBytes(path, bytes);
        return path;
    }
    static std::string readFile(const std::filesystem::path& path) { return readBytes(path); }
    std::vector<std::string> entries() const { return entryNames(dir()); }

private:
    TempDir m_dir;
};

} // namespace oribel::test
