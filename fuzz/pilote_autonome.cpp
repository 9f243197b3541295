// The main of a fuzz target built without libFuzzer (the gcc test build, NV_FUZZ off): it runs
// LLVMFuzzerTestOneInput once on each file named on its command line and on each file of a folder
// named (in name order, not recursively), so that every target compiles and links with the tests and
// can replay a corpus or a crash file. Arguments starting with '-' (libFuzzer's options) are ignored.
//
// Each input is handed in a buffer of its own size, so that a read past it is seen under a sanitizer.
// A path that cannot be read is an error (exit status 1); the count of inputs run is printed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool Executer(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  if (!f) return false;
  const std::vector<char> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return false;
  // A buffer of exactly the input's size (an empty input too gets its own allocation).
  const std::unique_ptr<uint8_t[]> tampon(new uint8_t[octets.size()]);
  std::copy(octets.begin(), octets.end(), tampon.get());
  LLVMFuzzerTestOneInput(tampon.get(), octets.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  size_t executes = 0;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    const std::filesystem::path chemin(argv[i]);
    std::error_code erreur;
    std::vector<std::filesystem::path> entrees;
    if (std::filesystem::is_directory(chemin, erreur)) {
      for (const auto& e : std::filesystem::directory_iterator(chemin, erreur))
        if (e.is_regular_file()) entrees.push_back(e.path());
      std::sort(entrees.begin(), entrees.end());
    } else {
      entrees.push_back(chemin);
    }
    if (erreur) {
      std::fprintf(stderr, "%s: %s\n", argv[i], erreur.message().c_str());
      return 1;
    }
    for (const std::filesystem::path& p : entrees) {
      if (!Executer(p)) {
        std::fprintf(stderr, "%s: cannot be read\n", p.c_str());
        return 1;
      }
      ++executes;
    }
  }
  std::printf("%zu inputs run\n", executes);
  return 0;
}
