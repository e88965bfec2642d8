-- Work tables of the listings.

-- The custom listing's rows: Animal, then the grouping levels, then the listing's
-- columns, all text. Each custom listing run drops and rebuilds it with its own columns.
CREATE TABLE Personalizado (
    Animal VARCHAR(255)
);
