// korva: the command-line host of the engine.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("korva 0.1.0\n");
    return 0;
  }
  std::fprintf(stderr, "usage: korva run INPUT [--out DIR]\n");
  return 2;
}
