/*
 * Collects, for a T-SQL batch, the upper-cased names of the tables it reads, inserts into, updates
 * and deletes from. tableUseOf parses the batch and hands each top-level statement to one
 * UseWalker. The walker recurses through nested statements, queries, FROM items and expressions,
 * and every level writes into the same TableUse through its pointer. Because the sets are QSets, a
 * table named several times appears once in each set that applies.
 */
#include "core/tsql/tableuse.h"

#include "core/tsql/parser.h"

namespace tsql {
namespace {

// Walks statements, queries and expressions, noting every table named in a FROM or JOIN and
// every target of INSERT, UPDATE and DELETE.
class UseWalker {
public:
    explicit UseWalker(TableUse* use) : m_use(use) {}

    void statement(const Statement& s) {
        for (const StatementPtr& b : s.body)
            statement(*b);
        // Either branch may be absent, so each is tested; expr and query already ignore null,
        // which is why condition, where and query are passed without checks.
        for (const StatementPtr* branch : {&s.thenBranch, &s.elseBranch})
            if (*branch)
                statement(**branch);
        expr(s.condition.get());
        expr(s.where.get());
        query(s.query.get());
        for (const FromItem& f : s.from)
            fromItem(f);
        for (const auto& row : s.rows)
            for (const ExprPtr& e : row)
                expr(e.get());
        for (const Assignment& a : s.assignments)
            expr(a.value.get());
        // Statements of other kinds also compute a target, but it is only stored for the three
        // kinds below.
        const QString target = targetTable(s);
        if (s.kind == StatementKind::Insert)
            m_use->inserted.insert(target);
        if (s.kind == StatementKind::Update)
            m_use->updated.insert(target);
        if (s.kind == StatementKind::Delete)
            m_use->deleted.insert(target);
        // A conditioned UPDATE or DELETE must look at the rows to pick them, so the target also
        // counts as read: UPDATE a SET x = 1 FROM T a WHERE y = 2 puts T into both updated and
        // read.
        if ((s.kind == StatementKind::Update || s.kind == StatementKind::Delete) && s.where)
            m_use->read.insert(target);
    }

private:
    // UPDATE a SET .. FROM T a: the target is the table the alias stands for.
    static QString targetTable(const Statement& s) {
        const QString target = s.target.name.toUpper();
        for (const FromItem& f : s.from) {
            // The alias can sit on the first table or on the right side of any join; derived
            // tables are skipped because they have no table name.
            std::vector<const TableRef*> refs{f.first.get()};
            for (const Join& j : f.joins)
                refs.push_back(j.right.get());
            for (const TableRef* r : refs)
                if (r && !r->derived && r->alias.toUpper() == target)
                    return r->table.name.toUpper();
        }
        // No alias matched, so the name as written is the table itself.
        return target;
    }

    void query(const Query* q) {
        if (!q)
            return;
        for (const Select& arm : q->arms) {
            expr(arm.top.get());
            for (const SelectItem& item : arm.items)
                expr(item.expr.get());
            for (const FromItem& f : arm.from)
                fromItem(f);
            expr(arm.where.get());
            for (const ExprPtr& g : arm.groupBy)
                expr(g.get());
            expr(arm.having.get());
        }
        for (const OrderItem& o : q->orderBy)
            expr(o.expr.get());
    }

    void fromItem(const FromItem& f) {
        tableRef(f.first.get());
        for (const Join& j : f.joins) {
            tableRef(j.right.get());
            expr(j.on.get());
        }
    }

    void tableRef(const TableRef* t) {
        if (!t)
            return;
        // A derived table contributes the tables of its own query rather than a name of its own.
        if (t->derived)
            query(t->derived.get());
        else
            m_use->read.insert(t->table.name.toUpper());
        if (t->pivot)
            expr(t->pivot->aggregate.get());
    }

    // Arguments and any subquery are walked so tables inside nested queries are found too.
    void expr(const Expr* e) {
        if (!e)
            return;
        for (const ExprPtr& a : e->args)
            expr(a.get());
        query(e->query.get());
    }

    TableUse* m_use;
};

} // namespace

TableUse tableUseOf(const QString& batch) {
    TableUse use;
    UseWalker walker(&use);
    for (const StatementPtr& s : Parser::parse(batch).statements)
        walker.statement(*s);
    return use;
}

} // namespace tsql
