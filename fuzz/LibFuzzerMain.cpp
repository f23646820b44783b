// The libFuzzer entry points of a program built from one target file.
#include "FuzzTarget.h"
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qvfuzz::Targets().size() != 1) {
        std::fprintf(stderr, "a fuzz program holds exactly one target\n");
        std::abort();
    }
    qvfuzz::Initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qvfuzz::RunOne(qvfuzz::Targets().front(), {data, size});
    return 0;
}
