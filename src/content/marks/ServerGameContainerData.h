// Configuration assets that name projects of the store.
#pragma once

#include "engine/Engine.h"

namespace Vezododod::ZoltGame {

// Names store projects in configuration assets, one class holding a single project and the other a
// list. Neither asset has a setter: the values come in through the registered fields, and the code
// only reads them.
struct ProjectReference {
  std::string name;
  int projectId = 0;
  std::string projectType;

  ENGINE_RECORD(ProjectReference, Fields(name, projectId, projectType));
};

class ServerGameSingleContainerData : public ConfigAsset {
 public:
  int GetProjectId() const { return _project.projectId; }
  const std::string& GetProjectName() const { return _project.name; }

 private:
  ProjectReference _project;

  ENGINE_TYPE(ServerGameSingleContainerData, ConfigAsset, Fields(_project));
};

class ServerGameMultiContainerData : public ConfigAsset {
 public:
  int CountOfProjectsId() const { return static_cast<int>(_projects.size()); }
  // `at` throws for an index outside 0 to CountOfProjectsId() - 1.
  int GetProjectIdByIndex(int index) const { return _projects.at(index).projectId; }
  // Searches the whole list, so order and duplicates make no difference and an empty list gives
  // false.
  bool Contains(int id) const {
    return std::ranges::count(_projects, id, &ProjectReference::projectId) > 0;
  }

 private:
  std::vector<ProjectReference> _projects;

  ENGINE_TYPE(ServerGameMultiContainerData, ConfigAsset, Fields(_projects));
};

}  // namespace Vezododod::ZoltGame

using Vezododod::ZoltGame::ServerGameMultiContainerData;
using Vezododod::ZoltGame::ServerGameSingleContainerData;
