// Shared headless test fixture lands here.
