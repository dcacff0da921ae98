#include "demonstration.hpp"

int main() {
    return linkedlistdemo::demonstrate();
}
