// The store's content as one list of nodes: its books and packs, then its collections, each with
// its name, its id on the server and its kind.
#pragma once

#include <string>
#include <vector>

#include "backend/store/StoreData.h"

namespace VelmoCore::Server {

// A bit set: a node has one kind, a filter may ask for several.
enum class ProjectType {
  None = 0,
  Single = 2,
  Legacy = 4,
  StoreCollection = 16,
  All = 31,
};

class ProjectContainer {
 public:
  ProjectContainer(std::string name, int64_t projectId, ProjectType projectType)
      : _name(std::move(name)), _projectId(projectId), _projectType(projectType) {}

  const std::string& Name() const { return _name; }
  int64_t ProjectId() const { return _projectId; }
  ProjectType TypeProject() const { return _projectType; }

 private:
  std::string _name;
  int64_t _projectId;
  ProjectType _projectType;
};

namespace ContainerCreateExtension {

// A book of the zip kind is `Legacy`, any other project `Single`.
ProjectContainer GetContainer(const VezodOdod::PlayerService::Project& project);
ProjectContainer GetContainer(const VezodOdod::PlayerService::StoreCollection& storeCollection);

}  // namespace ContainerCreateExtension

namespace StoreDataExtension {

// The projects in order, then the collections; those of the kinds in `type`, or all for `All`.
std::vector<ProjectContainer> AllProjectContainers(
    const VezodOdod::PlayerService::StoreData& storeData, ProjectType type);

}  // namespace StoreDataExtension

}  // namespace VelmoCore::Server
