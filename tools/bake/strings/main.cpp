/*
 * Runs the baking of the strings as a command-line tool.
 */
#include "bake/strings/Strings.h"

int main(int argc, char** argv) {
    return brivolt::bake::Run(argc, argv, brivolt::bake::BakeStrings);
}
