#include "fake_install.h"

namespace orvelle::testing {

FakeInstall::FakeInstall() {
  fake.system.currentFolder = dir.path();
  fake.system.drives = {"/ [root]"};
  fake.system.systemDirectory = dir.MakeFolder("System32");
  dir.Write("System32/HolliskML.OCX", TempFolder::Read(MasterListSample()));
}

std::string FakeInstall::MasterListSample() { return ORVELLE_MASTER_LIST_SAMPLE; }

}  // namespace orvelle::testing
