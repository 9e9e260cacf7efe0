#pragma once

namespace NuCore::SaveData {

class SaveDataManager;

/// One act of the player, such as a purchase with its price, or an unlock with what it makes the player wear. While an
/// act lives, saves wait; the outermost one saves once, whole, as it ends, and then raises `CoreEvents::actSaved` for
/// what must not leave the device before the act is on disk. Acts nest. One that an exception ends saves nothing, and
/// leaves what it changed to the next save.
class SaveAct {
public:
    explicit SaveAct(SaveDataManager& store);
    /// Throws what the save or a listener of its event throws.
    ~SaveAct() noexcept(false);
    SaveAct(const SaveAct&) = delete;
    SaveAct& operator=(const SaveAct&) = delete;

private:
    SaveDataManager& m_store;
    int m_exceptions;
};

} // namespace NuCore::SaveData
