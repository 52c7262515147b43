// The app layer's sources arrive with the scene wiring.
