/*
 * Makes a uniquely named folder under the system's temporary directory and removes it again at the
 * end.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "crestrider-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot create " + name);
    m_path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error_code a failed deletion is not thrown out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}
