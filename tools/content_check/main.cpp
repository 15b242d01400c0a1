#include <cstdio>
#include <iostream>

#include "content_check.h"
#include "game/bootstrapping/content_folder.h"

// content-check [DIR]: loads the content folder as the game does and checks the rules that keep it playable.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: content-check [content folder]\n";
        return 2;
    }
    std::filesystem::path folder;
    if (argc == 2) {
        folder = argv[1];
    } else if (const auto found = px::game::FindContentFolder()) {
        folder = *found;
    } else {
        std::cerr << "content-check: no content folder found; give one\n";
        return 2;
    }
    return px::content_check::RunContentCheck(folder, std::cout);
}
