/*
 * Flattens the store's catalogue into nodes that carry a name, an id and a kind, so that projects
 * and collections can be walked alike. AllProjectContainers builds the whole list through the two
 * GetContainer overloads, then narrows it by the bits of the kinds asked for.
 */
#include "backend/store/ProjectContainer.h"

namespace VelmoCore::Server {

ProjectContainer ContainerCreateExtension::GetContainer(
    const VezodOdod::PlayerService::Project& project) {
  return {project.Name, project.ID, project.Legacy ? ProjectType::Legacy : ProjectType::Single};
}

ProjectContainer ContainerCreateExtension::GetContainer(
    const VezodOdod::PlayerService::StoreCollection& storeCollection) {
  return {storeCollection.Name, storeCollection.ID, ProjectType::StoreCollection};
}

std::vector<ProjectContainer> StoreDataExtension::AllProjectContainers(
    const VezodOdod::PlayerService::StoreData& storeData, ProjectType type) {
  std::vector<ProjectContainer> all;
  for (const auto& project : storeData.Projects) {
    all.push_back(ContainerCreateExtension::GetContainer(project));
  }
  for (const auto& collection : storeData.StoreCollections) {
    all.push_back(ContainerCreateExtension::GetContainer(collection));
  }
  if (type == ProjectType::All) return all;
  std::vector<ProjectContainer> kept;
  for (const ProjectContainer& container : all) {
    // Asking for Legacy (4) keeps a Legacy node, since 4 & 4 is 4, and drops a Single one, since 2
    // & 4 is 0. None matches nothing.
    if (static_cast<int>(container.TypeProject()) & static_cast<int>(type)) {
      kept.push_back(container);
    }
  }
  return kept;
}

}  // namespace VelmoCore::Server
