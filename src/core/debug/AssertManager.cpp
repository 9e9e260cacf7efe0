/*
 * Feeds errors from a queue to one reused dialog. `HandleError` adds an entry, `ShowNextError`
 * shows the front one if the dialog is free, and the dialog's callbacks return through `OnClosed`
 * to fetch the next, until the queue is empty.
 */
#include "core/debug/AssertManager.h"

#include "core/utils/encoding/Encryption.h"
#include "platform/content/Template.h"

namespace NuCore::Debugging {

void AssertManager::HandleError(const std::string& system, const std::string& message) {
    const std::string text = system + "\n" + message;
    const std::string key = Utils::Encryption::CalculateMD5Hash(text);
    if (m_ignoreAsserts.contains(key))
        return;
    m_pendingErrors.push({text, key});
    ShowNextError();
}

void AssertManager::ShowNextError() {
    if (m_assertDialog && m_assertDialog->Object().IsActiveSelf())
        return;
    // The same error may have been queued twice before the player ignored it, so the check in
    // `HandleError` is not enough.
    while (!m_pendingErrors.empty() && m_ignoreAsserts.contains(m_pendingErrors.front().encrypt))
        m_pendingErrors.pop();
    if (m_pendingErrors.empty())
        return;

    if (!m_assertDialog)
        m_assertDialog = Template("UI/Assert").Instantiate()->GetComponent<AssertDialog>();
    m_assertDialog->Object().SetActive(true);
    m_assertDialog->Initialise(std::move(m_pendingErrors.front()), Guard(this, [this] { OnClosed(); }),
                               Guard(this, [this](const std::string& key) { OnIgnored(key); }));
    // `Initialise` runs neither callback itself, so the front is still the entry that was just
    // moved from.
    m_pendingErrors.pop();
}

void AssertManager::OnIgnored(const std::string& key) {
    m_ignoreAsserts.insert(key);
    OnClosed();
}

void AssertManager::OnClosed() {
    // `ShowNextError` returns at once while the dialog is active, so hiding it has to come first.
    m_assertDialog->Object().SetActive(false);
    ShowNextError();
}

} // namespace NuCore::Debugging
