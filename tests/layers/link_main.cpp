// Linked with one layer's whole library and only what that library links:
// an object of the layer that calls up into a higher layer leaves a symbol
// undefined, and the link of this program fails.
int main() { return 0; }
