#include "storage/Notes.h"

#include <cstdio>
#include <string>

namespace oribel {

namespace {

std::string_view notesProgram = "oribel";

} // namespace

void setNotesProgram(std::string_view name) {
    notesProgram = name;
}

void writeNote(std::string_view text) {
    // One write per note, so that notes of two threads never mix within a line.
    const std::string line = std::string(notesProgram) + " : " + std::string(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace oribel
