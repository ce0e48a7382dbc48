#pragma once

class qvVerifierGUIController;

// Mixed into every object that reaches the host and the other panels through the controller of its GUI instance.
class qvControllableVerifierGUI
{
public:
    virtual ~qvControllableVerifierGUI() = default;

    // Called once, by whoever makes the object.
    virtual void SetController(qvVerifierGUIController* controller) { m_controller = controller; }
    qvVerifierGUIController* GetController() const { return m_controller; }

private:
    qvVerifierGUIController* m_controller = nullptr;
};
