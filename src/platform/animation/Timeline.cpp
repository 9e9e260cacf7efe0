/*
 * Runs one clip and a list of timed cues off a single clock. `OnCreate` binds and sorts, `Play`
 * rewinds, and `OnLateFrame` moves the clock, poses, then calls the cues that are due.
 */
#include "platform/animation/Timeline.h"

#include "platform/content/Fields.h"
#include "platform/scene/Time.h"

#include <algorithm>

void Timeline::Cue::Describe(Fields<Cue>& fields) {
    fields.Add("at", &Cue::seconds).Add("do", &Cue::call);
}

void Timeline::Describe(Fields<Timeline>& fields) {
    fields.Add("clip", &Timeline::m_clip).Add("cues", &Timeline::m_cues).Action("Play", &Timeline::Play);
}

void Timeline::OnCreate() {
    if (!m_clip)
        throw AssetError("a timeline needs a clip");
    m_poser = Poser(Object(), {{{.name = "clip", .clip = m_clip}}});
    // The cue loop stops at the first cue still to come, so it needs them in time order; cues at
    // the same time keep their authored order.
    std::stable_sort(m_cues.begin(), m_cues.end(), [](const Cue& a, const Cue& b) { return a.seconds < b.seconds; });
}

void Timeline::Play() {
    if (std::exchange(m_playing, true))
        return;
    m_seconds = 0;
    m_nextCue = 0;
}

void Timeline::OnLateFrame() {
    if (m_playing)
        m_seconds += Time::Delta();
    m_poser.Apply(0, m_seconds, 1);
    while (m_playing && m_nextCue < m_cues.size() && m_cues[m_nextCue].seconds <= m_seconds)
        m_cues[m_nextCue++].call.Invoke();
    // With a clip of 2 seconds and a cue at 3, it plays on until 3.
    if (m_seconds >= m_clip->length && m_nextCue == m_cues.size())
        m_playing = false;
}
