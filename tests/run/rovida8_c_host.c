/* A C host of the shared library: it loads the library, looks up both entry names and calls each
 * with a wrong interface value, in an empty folder of its own. Each call must return 1 and leave
 * the folder empty: a host that passes a wrong value must find no file touched.
 *
 *   rovida8_c_host path/to/librovida8.so      exit status 0 when all holds
 */
#define _DEFAULT_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int32_t (*Entry)(int32_t);

static int EntriesIn(const char* folder) {
  DIR* dir = opendir(folder);
  if (dir == NULL) return -1;
  int count = 0;
  struct dirent* e;
  while ((e = readdir(dir)) != NULL) {
    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) ++count;
  }
  closedir(dir);
  return count;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "dlopen failed: %s\n", dlerror());
    return 1;
  }
  char folder[] = "/tmp/rovida8_c_host_XXXXXX";
  if (mkdtemp(folder) == NULL || chdir(folder) != 0) {
    perror("temporary folder");
    return 1;
  }
  int failures = 0;
  const char* const names[] = {"ROVIDA8", "_ROVIDA8"};
  for (int n = 0; n < 2; ++n) {
    Entry entry = (Entry)dlsym(library, names[n]);
    if (entry == NULL) {
      fprintf(stderr, "%s is not exported\n", names[n]);
      ++failures;
      continue;
    }
    const int32_t wrong[] = {12, 14, 0, -13};
    for (int i = 0; i < 4; ++i) {
      const int32_t status = entry(wrong[i]);
      if (status != 1) {
        fprintf(stderr, "%s(%d) returned %d, expected 1\n", names[n], (int)wrong[i], (int)status);
        ++failures;
      }
    }
    const int files = EntriesIn(".");
    if (files != 0) {
      fprintf(stderr, "%s with a wrong interface value left %d file(s) in %s\n", names[n], files,
              folder);
      ++failures;
    }
  }
  if (chdir("/") != 0 || rmdir(folder) != 0) perror("removing the temporary folder");
  dlclose(library);
  if (failures == 0) printf("both entry names return 1 for a wrong interface value; no file\n");
  return failures == 0 ? 0 : 1;
}
