"""The course scenes, one module per part: the start area, the map and each track."""
