#pragma once

#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "platform/host_api/qvQuorvexView.h"
#include "sample_host/library/Facade.h"
#include "tests/driver/Panel.h"

#include <filesystem>
#include <map>
#include <random>

namespace test
{

// A user who works the panels of two instances at random, between the host's own actions.
//
// QV_RANDOM_SEED and QV_RANDOM_STEPS in the environment choose another sequence and its length.
class RandomWork
{
public:
    static constexpr int kInstanceCount = 2;

    struct Instance
    {
        qvQuorvexVerifierGUI& gui;
        qvQuorvexVerifier& verifier;
        qvQuorvexView& view;
    };

    // Saved stocks go to the folder.
    RandomWork(host::GuiService& guiService, host::Facade& facade, std::function<Instance(int)> getInstance,
               ModalAnswers& user, std::filesystem::path folder);

    // An action comes as often as its weight says. The user's weigh about a thousand together.
    void Add(const char* name, unsigned weight, std::function<void()> action);
    // Stops at the first step that throws, shows an unexpected box, or leaves panels and host at odds.
    void Run(unsigned defaultSteps);

    // The instance whose turn it is.
    int Index() const { return m_index; }
    Instance Current() const { return m_getInstance(m_index); }

    // From 0 to count - 1. The standard's distributions differ from one library to the next.
    int Below(int count) { return count > 0 ? static_cast<int>(m_random() % count) : 0; }
    template <class Value>
    Value OneOf(std::initializer_list<Value> values)
    {
        return values.begin()[Below(static_cast<int>(values.size()))];
    }

private:
    struct Action
    {
        const char* name;
        unsigned weight;
        std::function<void()> run;
    };

    // Looking them up takes longer than most steps do.
    struct Widgets
    {
        host::Toolbar& colorButtons;
        host::Toolbar& measureButtons;
        host::Grid& range;
        host::Grid& direction;
        CListCtrl& colors;
        CListCtrl& parts;
        std::map<int, CListCtrl*> measurements;
    };

    const Widgets& Own() const { return m_widgets[m_index]; }
    Panel Options() const { return {m_guiService, ID_OPTIONS_PANE, m_index}; }
    Panel Colors() const { return {m_guiService, ID_COLORIZATION_PANE, m_index}; }
    Panel Measure() const { return {m_guiService, ID_MEASURE_PANE, m_index}; }

    void AddOptionsActions();
    void AddColorizationActions();
    void AddMeasurementActions();
    const char* AnyNumber();
    const Action& AnyAction();

    void CheckMeasurementBar() const;
    void CheckColorizationBar() const;

    host::GuiService& m_guiService;
    host::Facade& m_facade;
    std::function<Instance(int)> m_getInstance;
    ModalAnswers& m_user;
    std::filesystem::path m_folder;

    std::vector<Widgets> m_widgets;
    unsigned m_seed;
    std::mt19937 m_random;
    std::vector<Action> m_actions;
    int m_totalWeight = 0;
    int m_index = 0;
};

} // namespace test
