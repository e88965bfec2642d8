-- Installations (paddocks, barns, pens, cages), the stays of animals in them, and the
-- two saved queries over the stays that the farm window, the listings and the moves read.

-- One tree: root 0 "Todos los potreros" (parent NULL), paddocks under it with parent 0.
-- The root is made by validarPotreroTodos, not seeded: a file without it gets it repaired.
CREATE TABLE Potreros (
    IDPotrero INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Area DOUBLE,                                 -- hectares
    FuentesDeAgua VARCHAR(255),
    TipoPasto VARCHAR(255),
    Topografia VARCHAR(255),
    IDPastoreo INTEGER,                          -- ListaPastoreo
    Activo BOOLEAN DEFAULT -1,                   -- only active rows appear in the trees
    IDPersona INTEGER,                           -- Persona; -1 when none
    Persona VARCHAR(255),
    Ubicacion VARCHAR(255),
    IDPotreroPadre INTEGER,                      -- NULL only at the top level
    TipoInstalacion INTEGER,
    IDNombreCompuesto VARCHAR(50),
    TipoPiso VARCHAR(50),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaPotrero TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Potreros_IDPotreroPadre ON Potreros (IDPotreroPadre);

-- A stay covers day D when FechaEntrada <= D and (FechaSalida IS NULL OR FechaSalida > D):
-- the exit day belongs to the next stay. Identified by (IDPotrero, IDAnimal, FechaEntrada).
CREATE TABLE Pastoreo (
    IDPotrero INTEGER,
    IDAnimal INTEGER,
    FechaEntrada DATE,
    FechaSalida DATE,                            -- NULL while the animal is still there
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidPastoreo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Pastoreo_IDAnimal ON Pastoreo (IDAnimal, FechaSalida);
-- The farm window reads the stays open on a date of a paddock's subtree from this index
-- alone: one range for the open stays, one for those left after the date.
CREATE INDEX IX_Pastoreo_IDPotrero ON Pastoreo (IDPotrero, FechaSalida, FechaEntrada, IDAnimal);

-- Every stay with the animal's name. Stays of animals without a row are kept (NULL name).
CREATE VIEW cns_Pastoreo AS
SELECT p.IDPotrero AS IDPotrero,
       p.IDAnimal AS IDAnimal,
       p.FechaEntrada AS FechaEntrada,
       p.FechaSalida AS FechaSalida,
       a.Nombre AS Nombre
FROM Pastoreo p
LEFT JOIN Animales a ON a.IDAnimal = p.IDAnimal;

-- Every stay with the stay's installation and up to three installations above it, so that
-- a stay belongs to node X when X is any of the four levels. Levels are counted upwards:
-- IDJaula is the stay's own installation, IDCorral its parent, IDGalpon and IDGranja the
-- next two; a level above the top of the tree is NULL. A paddock under the root thus has
-- IDCorral 0, and the root lists every animal of its paddocks.
CREATE VIEW cns_PastoreoGalpon AS
SELECT p.IDAnimal AS IDAnimal,
       a.Nombre AS Nombre,
       p.IDPotrero AS IDPotrero,
       p.FechaEntrada AS FechaEntrada,
       p.FechaSalida AS FechaSalida,
       j.Nombre AS NomJaula,
       p.IDPotrero AS IDJaula,
       j.IDPotreroPadre AS IDCorral,
       c.IDPotreroPadre AS IDGalpon,
       g.IDPotreroPadre AS IDGranja
FROM Pastoreo p
LEFT JOIN Animales a ON a.IDAnimal = p.IDAnimal
LEFT JOIN Potreros j ON j.IDPotrero = p.IDPotrero
LEFT JOIN Potreros c ON c.IDPotrero = j.IDPotreroPadre
LEFT JOIN Potreros g ON g.IDPotrero = c.IDPotreroPadre;

-- Work table of the paddock menu's "Filtro Animales": the stays, on the chosen day, of
-- the animals in the chosen installation and below it. Dropped and rebuilt by every run.
CREATE TABLE tmpPastoreo (
    animal INTEGER,
    IDPotrero INTEGER,
    FechaEntrada DATE,
    FechaSalida DATE
);

-- The listing source of that filter: one row per animal.
CREATE VIEW vw_ListTmpPastoreo AS
    SELECT DISTINCT animal AS Animal FROM tmpPastoreo;

-- Grazing systems that the paddock card offers; a paddock points at one through IDPastoreo.
CREATE TABLE ListaPastoreo (
    IDPastoreo INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidTipoPastoreo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
