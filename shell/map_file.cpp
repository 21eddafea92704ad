#include "shell/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "area/area_class.h"
#include "area/map_picture.h"
#include "area/world.h"
#include "area/world_picture.h"
#include "shell/command_line.h"

namespace {

int refuse(const std::string &name, int error) {
  fprintf(stderr, "areaforge: %s: %s\n", name.c_str(), strerror(error));
  return exit_unusable_file;
}

// Written beside the output and renamed over it, so that a full disk never
// leaves half a picture in place of the old one.
int write_output(const std::string &output, const std::string &picture) {
  std::string temporary = output + ".XXXXXX";
  int descriptor = mkstemp(&temporary[0]);
  if (descriptor < 0)
    return refuse(output, errno);
  // mkstemp makes the file for its owner only; a picture is for sharing.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  FILE *stream = fdopen(descriptor, "w");
  if (stream == nullptr) {
    int error = errno;
    close(descriptor);
    unlink(temporary.c_str());
    return refuse(output, error);
  }
  bool written =
      fwrite(picture.data(), 1, picture.size(), stream) == picture.size();
  int error = errno;
  if (fclose(stream) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temporary.c_str(), output.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    unlink(temporary.c_str());
    return refuse(output, error != 0 ? error : EIO);
  }
  return exit_success;
}

// The folder whose world a name stands for: the name of a folder, or of
// its area.lst. False for anything else, an area file above all.
bool world_folder(const std::string &file, std::string &folder) {
  struct stat info;
  if (stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    folder = file;
    return true;
  }
  size_t slash = file.rfind('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  if (name != "area.lst") // the server's name for it, as the world reads it
    return false;
  folder = slash == std::string::npos ? "."
           : slash == 0               ? "/"
                                      : file.substr(0, slash);
  return true;
}

// The world of the folder's area.lst, read and drawn there.
bool draw_world(const std::string &file, const std::string &folder,
                std::string &picture) {
  if (chdir(folder.c_str()) != 0) {
    refuse(file, errno);
    return false;
  }
  struct stat info;
  if (stat("area.lst", &info) != 0 || !S_ISREG(info.st_mode)) {
    fprintf(stderr, "areaforge: %s: %s\n", file.c_str(),
            folder == file ? "no area.lst in it" : "no such file");
    return false;
  }
  read_world(nullptr);
  std::string list = file;
  if (folder == file) {
    while (list.size() > 1 && list.back() == '/')
      list.pop_back();
    list += list == "/" ? "area.lst" : "/area.lst";
  }
  picture = world_map_picture("World of " + list);
  clear_world();
  return true;
}

} // namespace

int run_map_picture(const std::string &file, const std::string &output) {
  // Opening the file moves to its folder; the output is named from here.
  int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0)
    return refuse(".", errno);
  std::string picture;
  bool opened;
  std::string folder;
  if (world_folder(file, folder)) {
    opened = draw_world(file, folder, picture);
  } else {
    area_class area;
    opened = open_start_file(area, file);
    if (opened)
      picture = open_area_map_picture(area);
    clear_world();
  }
  bool back = fchdir(here) == 0;
  int error = errno;
  close(here);
  if (!opened)
    return exit_unusable_file;
  if (!back)
    return refuse(".", error);
  if (!output.empty())
    return write_output(output, picture);
  if (fwrite(picture.data(), 1, picture.size(), stdout) != picture.size() ||
      fflush(stdout) != 0)
    return refuse("standard output", errno != 0 ? errno : EIO);
  return exit_success;
}
