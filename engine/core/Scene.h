#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A set of root objects with their hierarchies. The world has one active scene, the persistent
/// scene ("DontDestroyOnLoad") and a template store; others are scenes being built off-line (no
/// callbacks run for their objects until World::ActivateScene makes them live).
class Scene {
public:
    /// What role a scene plays in the world.
    enum class Kind {
        Regular,     ///< A level or menu scene (off-line until activated).
        Persistent,  ///< Objects kept across scene activations.
        Templates,   ///< Template (prefab) roots: never live, never found, cloned by Instantiate.
    };

    /// A new empty off-line scene (build it, then hand it to World::ActivateScene).
    explicit Scene(std::string name, int buildIndex = -1, std::string path = {}, Kind kind = Kind::Regular);
    /// Deletes every object still in the scene without callbacks (World::ActivateScene runs them
    /// for the old active scene before it lets it go).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Index in the build list, -1 when not from it.
    int buildIndex() const { return buildIndex_; }
    void setBuildIndex(int index) { buildIndex_ = index; }
    /// Content path the scene was read from ("" when built in code).
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    Kind kind() const { return kind_; }

    /// True for the active and the persistent scene: their objects get callbacks and are found.
    bool isLive() const { return live_; }

    /// Root objects in sibling order (creation order unless changed).
    std::vector<GameObject*> GetRootGameObjects() const { return roots(); }
    int rootCount() const { return static_cast<int>(roots().size()); }
    const std::vector<GameObject*>& roots() const {
        if (rootHoles_ != 0) CompactRoots();
        return roots_;
    }

private:
    friend class Object;
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend struct WorldAccess;

    std::string name_;
    int buildIndex_;
    std::string path_;
    Kind kind_;
    /// Appends `go` as the last root / unlinks it in O(1) (its slot is squeezed out on the next read).
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void CompactRoots() const;

    bool live_ = false;
    mutable std::vector<GameObject*> roots_;  // owned: deleted with their subtrees; null = removed
    mutable int rootHoles_ = 0;
};

}  // namespace engine
