-- The demonstration database: a few customers for the record navigator (demo.vxf).
CREATE TABLE Customers (
    Id INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    City TEXT NOT NULL DEFAULT '',
    Phone TEXT NOT NULL DEFAULT ''
);
INSERT INTO Customers (Id, Name, City, Phone) VALUES
    (1, 'Alder & Finch Joinery', 'Bristol', '0117 496 0123'),
    (2, 'Brimlock Surveying', 'Leeds', '0113 496 0456'),
    (3, 'Corran Tide Ferries', 'Oban', '01631 496 789'),
    (4, 'Dunmore Seed Company', 'Perth', '01738 496 012'),
    (5, 'Elsworth Lantern Works', 'York', '01904 496 345'),
    (6, 'Fennick Bell Foundry', 'Norwich', '01603 496 678'),
    (7, 'Garrow Maps and Charts', 'Inverness', '01463 496 901'),
    (8, 'Hollins Weaving Mill', 'Halifax', '01422 496 234');
