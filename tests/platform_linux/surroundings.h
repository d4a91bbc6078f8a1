#pragma once
// What the Linux backend finds around it, set for one test.
#include <sys/stat.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>

#include "temp_folder.h"

namespace orvelle::platform {

// The program's surroundings for one test: PATH and ORVELLE_EDITOR, put back afterwards.
class Surroundings {
 public:
  Surroundings(const std::string& path, const char* editor)
      : path_(qgetenv("PATH")),
        editor_(qgetenv("ORVELLE_EDITOR")),
        hadEditor_(qEnvironmentVariableIsSet("ORVELLE_EDITOR")) {
    qputenv("PATH", path.c_str());
    if (editor) qputenv("ORVELLE_EDITOR", editor);
    else qunsetenv("ORVELLE_EDITOR");
  }
  Surroundings(const Surroundings&) = delete;
  Surroundings& operator=(const Surroundings&) = delete;
  ~Surroundings() {
    qputenv("PATH", path_);
    if (hadEditor_) qputenv("ORVELLE_EDITOR", editor_);
    else qunsetenv("ORVELLE_EDITOR");
  }

 private:
  QByteArray path_;
  QByteArray editor_;
  bool hadEditor_;
};

// An executable shell script below dir.
inline std::string Script(const testing::TempFolder& dir, const std::string& name, const std::string& body) {
  const std::string file = dir.Write(name, "#!/bin/sh\n" + body + "\n");
  chmod(file.c_str(), 0755);
  return file;
}

}  // namespace orvelle::platform
